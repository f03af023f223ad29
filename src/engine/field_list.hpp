#pragma once
// Field lists: a kind or a block of shared state names its fields once, beside their
// declarations, and whatever needs them by name goes through that one list.
//
//     struct Block {
//         int a = 1;
//         std::string b = "x";
//         SR_FIELDS(a, b)
//     };
//
// - SR_FIELDS(...) gives the type `for_each_field(fn)`, which calls fn("a", a), fn("b", b), ...
//   in the listed order. A derived type that lists fields of its own hides its base's list.
// - write_fields(json, obj) puts every listed field into a JSON object under its name (the
//   runner's dump). A field's type is written the way nlohmann writes it, or by a `to_json` of
//   its own; a type with a field list is written as an object of its fields.
// - SR_ASSIGN_FIELDS(to, from, a, b, ...) sets the named fields of `to` from `from`, e.g. from a
//   default-constructed block to take over its starting values.
// - lists_every_field<T>() tells, for an aggregate, whether its list names all its members, so a
//   block of shared state can assert that none is left out.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

// ---- a preprocessor loop over the arguments (up to 256 of them) ----
#define SR_FIELDS_PARENS_ ()
#define SR_FIELDS_EXPAND_(...) \
    SR_FIELDS_EXPAND4_(SR_FIELDS_EXPAND4_(SR_FIELDS_EXPAND4_(SR_FIELDS_EXPAND4_(__VA_ARGS__))))
#define SR_FIELDS_EXPAND4_(...) \
    SR_FIELDS_EXPAND3_(SR_FIELDS_EXPAND3_(SR_FIELDS_EXPAND3_(SR_FIELDS_EXPAND3_(__VA_ARGS__))))
#define SR_FIELDS_EXPAND3_(...) \
    SR_FIELDS_EXPAND2_(SR_FIELDS_EXPAND2_(SR_FIELDS_EXPAND2_(SR_FIELDS_EXPAND2_(__VA_ARGS__))))
#define SR_FIELDS_EXPAND2_(...) \
    SR_FIELDS_EXPAND1_(SR_FIELDS_EXPAND1_(SR_FIELDS_EXPAND1_(SR_FIELDS_EXPAND1_(__VA_ARGS__))))
#define SR_FIELDS_EXPAND1_(...) __VA_ARGS__
// SR_FIELDS_EACH_(m, ctx, a, b, ...) is m(ctx, a) m(ctx, b) ...
#define SR_FIELDS_EACH_(m, ctx, ...) \
    __VA_OPT__(SR_FIELDS_EXPAND_(SR_FIELDS_EACH_STEP_(m, ctx, __VA_ARGS__)))
#define SR_FIELDS_EACH_STEP_(m, ctx, first, ...) \
    m(ctx, first) __VA_OPT__(SR_FIELDS_EACH_AGAIN_ SR_FIELDS_PARENS_(m, ctx, __VA_ARGS__))
#define SR_FIELDS_EACH_AGAIN_() SR_FIELDS_EACH_STEP_

#define SR_FIELDS_VISIT_(fn, field) fn(#field, field);
#define SR_FIELDS_COUNT_(unused, field) +1
#define SR_FIELDS_FIRST_(a, b) a
#define SR_FIELDS_SECOND_(a, b) b
#define SR_FIELDS_ASSIGN_(to_from, field) \
    SR_FIELDS_FIRST_ to_from.field = SR_FIELDS_SECOND_ to_from.field;

// Inside a class: its field list.
#define SR_FIELDS(...)                                                 \
    template <class SrFieldVisitor>                                    \
    void for_each_field(SrFieldVisitor&& sr_field_visit) const {       \
        SR_FIELDS_EACH_(SR_FIELDS_VISIT_, sr_field_visit, __VA_ARGS__) \
    }                                                                  \
    static constexpr std::size_t listed_field_count =                  \
        0 SR_FIELDS_EACH_(SR_FIELDS_COUNT_, _, __VA_ARGS__);

// Sets fields of `to` from the fields of the same names of `from`, in the order given.
#define SR_ASSIGN_FIELDS(to, from, ...)                             \
    do {                                                            \
        SR_FIELDS_EACH_(SR_FIELDS_ASSIGN_, (to, from), __VA_ARGS__) \
    } while (false)

namespace sr {

template <class T>
concept HasFieldList = requires(const T& obj) {
    obj.for_each_field([](std::string_view, const auto&) {});
};

// Every listed field of `obj` into the JSON object `out`, under its name. (Json is
// nlohmann::json; it stays a parameter so that this header needs only the forward declarations.)
template <class Json, HasFieldList T>
void write_fields(Json& out, const T& obj) {
    obj.for_each_field(
        [&out](std::string_view name, const auto& value) { out[std::string(name)] = value; });
}

namespace field_list_detail {

// Stands in for any member's initialiser (only ever named in unevaluated code).
struct AnyMember {
    template <class U>
    operator U() const;
};

// The members of an aggregate: the most initialisers it takes, one per member.
template <class T, class... Inits>
constexpr std::size_t aggregate_members() {
    if constexpr (requires { T{Inits{}..., AnyMember{}}; })
        return aggregate_members<T, Inits..., AnyMember>();
    else
        return sizeof...(Inits);
}

}  // namespace field_list_detail

template <class T>
requires std::is_aggregate_v<T> && HasFieldList<T>
constexpr bool lists_every_field() {
    return T::listed_field_count == field_list_detail::aggregate_members<T>();
}

}  // namespace sr

// A value with a field list, inside another, is written as an object of its fields.
template <sr::HasFieldList T>
struct nlohmann::adl_serializer<T, void> {
    template <class Json>
    static void to_json(Json& out, const T& obj) {
        out = Json::object();
        sr::write_fields(out, obj);
    }
};
