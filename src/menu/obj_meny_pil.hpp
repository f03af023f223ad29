#pragma once
// obj_meny_pil: an arrow drifting from right to left across every menu screen, without turning;
// slow arrows are small.
#include "menu/menu_instance.hpp"

namespace sr {

class obj_meny_pil : public Kind<obj_meny_pil, MenuInstance> {
  public:
    static constexpr std::string_view kName = "obj_meny_pil";

    void on_create() override;
    void on_step() override;
};

}  // namespace sr
