#pragma once
// obj_bitar: the family of every track piece. A piece knows its kind, where it lies and which way
// it points, and carries the point rows along which the cars run. Its life: created by the editor
// or a track reader (which set its fields in the same step); one step later (timer 0) it builds its
// rows and its placement probe, guard rail and kerbs; two steps later (timer 1) it gives the
// probe's verdict. It never moves afterwards. Destroying it destroys what its set-up made.
#include <array>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "track/piece_geometry.hpp"
#include "track/track_constants.hpp"
#include "track/track_instance.hpp"

namespace sr {

class obj_bitar : public Kind<obj_bitar, TrackInstance> {
  public:
    static constexpr std::string_view kName = "obj_bitar";

    // ---- fields (see the track model) ----
    int index = PIECE_NONE;         // kind code
    std::string way = "r";          // side: "r" or "l" (anything but "l" counts as "r")
    double grad = 0;                // heading at the entry
    double t_dir = 0;               // heading at the exit
    double temp_x = 0, temp_y = 0;  // origin to attach point
    int ril = 0;                    // a guard rail stands on this piece
    int antal_kerbs = KERBS_NONE;
    int nbr = 0;                               // own index in the lane (junctions, start grid)
    double xlength = 0, ylength = 0;           // filler lengths
    int doit = 0;                              // placed by hand: makes a placement probe
    int loaded = 0;                            // junction read from a file
    Handle par = NO_HANDLE;                    // the placement probe
    Handle ost = NO_HANDLE, ost2 = NO_HANDLE;  // kerbs
    Handle temp = NO_HANDLE;                   // the guard rail
    RowArray ptx{}, pty{};                     // point rows
    int draw_ready = 0;                        // `draw`: the rows are built

    // Number of points of a row (0 for a row the piece lacks or a bad row number).
    int row_count(int row) const {
        return row >= 0 && row < SPAR_ROWS
                   ? static_cast<int>(ptx[static_cast<std::size_t>(row)].size())
                   : 0;
    }

    // The life every kind shares; kinds fill in the hooks.
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(index, way, grad, t_dir, temp_x, temp_y, ril, antal_kerbs, nbr, xlength, ylength,
              doit, loaded, par, ost, ost2, temp, ptx, pty)

  protected:
    // ---- hooks for the kinds ----
    virtual int piece_code() const { return PIECE_NONE; }
    // The kind has kerb objects of its own.
    virtual bool has_kerbs() const { return false; }
    // A piece laid by hand takes the editor's kerb option (the filler takes it and drops it).
    virtual bool takes_editor_kerbs() const { return has_kerbs(); }
    virtual bool makes_probe() const { return true; }
    // The kind stands a guard rail when the editor's option or its `ril` asks for one (turns).
    virtual bool has_rail() const { return false; }
    // The kind's collision shape is a picture of its own, `spr_<name>_mask` (the turns: their
    // pictures reach over their neighbours to hide the seams, their shapes follow the arc).
    virtual bool has_mask_picture() const { return false; }
    // Kind-specific creation defaults (after the family's).
    virtual void create_defaults() {}
    // Fills ptx / pty from the fields (the set-up's first act).
    virtual void build_rows() = 0;

    void set_rows(PointRows&& rows) {
        ptx = std::move(rows.ptx);
        pty = std::move(rows.pty);
    }

  private:
    void set_up();
    void verdict();

    // What this piece's set-up made, by handle: its probe (until the verdict), its rail and its
    // kerbs. These alone go with it, whatever its public fields say.
    Handle probe_ = NO_HANDLE;
    std::array<Handle, 3> made_{};
    void note_made(Handle h);
};

// A straight-type kind: Self names kName, kCode and kHasKerbs. Its rows are those of its catalogue
// entry (length and slot offsets).
template <class Self>
class StraightPiece : public Kind<Self, obj_bitar> {
  protected:
    int piece_code() const override { return Self::kCode; }
    bool has_kerbs() const override { return Self::kHasKerbs; }
    void build_rows() override {
        const StraightKind* k = straight_kind(Self::kCode);
        this->set_rows(
            straight_rows(k->offsets, static_cast<int>(k->length), this->x, this->y, this->grad));
    }
};

// A 45-degree turn: Self names kName and kCode. One kerb on its turning side and a guard rail.
template <class Self>
class TurnPiece : public Kind<Self, obj_bitar> {
  protected:
    int piece_code() const override { return Self::kCode; }
    bool has_kerbs() const override { return true; }
    bool has_rail() const override { return true; }
    bool has_mask_picture() const override { return true; }
    void build_rows() override {
        this->set_rows(turn_rows(Self::kCode, this->way, this->x, this->y, this->grad));
    }
};

}  // namespace sr
