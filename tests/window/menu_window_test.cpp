// The menu screens and the on-screen keyboard in the window, drawn by the real renderer: each
// screen is put at rest, drawn, saved under screenshots/menu_<screen>.png for people to look at,
// and checked to show its panels and buttons rather than an empty backdrop.
#include <gtest/gtest.h>

#include <string>

#include "game/message_box.hpp"
#include "game/obj_key.hpp"
#include "game/obj_keyboard.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_options.hpp"
#include "menu/name_entry.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "window/menu_shots.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

class MenuWindowTest : public test::MenuShotTest {
  protected:
    MenuWindowTest() : test::MenuShotTest("menu") {}
};

TEST_F(MenuWindowTest, MainMenuAndOptionsScreens) {
    game_->g.Money = 1250;
    const Image main = shoot(MENU_MAIN, "main");
    ASSERT_EQ(main.width, 800);
    EXPECT_GT(lit(main, 167, 70, 627, 430), 4000);

    EXPECT_GT(lit(shoot(MENU_OPTIONS, "options"), 167, 70, 627, 430), 4000);
    game_->g.invert_controls = 0;
    EXPECT_GT(lit(shoot(MENU_OPTIONS_CONTROLS, "options_controls"), 167, 70, 627, 330), 3000);
    game_->g.graphic_level = GRAPHICS_MED;
    EXPECT_GT(lit(shoot(MENU_OPTIONS_GRAPHICS, "options_graphics"), 167, 70, 627, 230), 2000);

    // The profile reset question over the options screen.
    menu_->huvudmeny = MENU_OPTIONS;
    show_myquestion(*game_, RESET_PROFILE_QUESTION, POPUP_RESET_PROFILE);
    const Image question = shoot(MENU_OPTIONS, "reset_question");
    EXPECT_GT(lit(question, 255, 255, 545, 305), 200);
    close_mymessage(*game_);
}

// The window's system as a phone: the rating badge is drawn on Android only.
class AndroidSystem final : public System {
  public:
    explicit AndroidSystem(std::unique_ptr<System> real) : real_(std::move(real)) {}
    OsType os() const override { return OsType::Android; }
    bool debug_mode() const override { return real_->debug_mode(); }
    void end_program() override { real_->end_program(); }
    bool end_requested() const override { return real_->end_requested(); }
    void set_fullscreen(bool on) override { real_->set_fullscreen(on); }
    bool fullscreen() const override { return real_->fullscreen(); }
    void open_url(const std::string&) override {}
    std::int64_t millis() const override { return real_->millis(); }
    std::unique_ptr<System> take() { return std::move(real_); }

  private:
    std::unique_ptr<System> real_;
};

TEST_F(MenuWindowTest, RatingBadgeOnThePhone) {
    auto phone = std::make_unique<AndroidSystem>(std::move(platform_->system));
    AndroidSystem* android = phone.get();
    platform_->system = std::move(phone);
    game_->g.Show_Rate = 3;
    const Image main = shoot(MENU_MAIN, "main_rating_badge");
    EXPECT_GT(lit(main, 665, 195, 775, 320), 250);
    game_.reset();
    platform_->system = android->take();
}

TEST_F(MenuWindowTest, CarShopAndCarChoice) {
    Globals& g = game_->g;
    g.Money = 560;
    const Image shop = shoot(MENU_SHOP, "shop", 20);
    EXPECT_GT(lit(shop, 345, 28, 775, 430), 3000);
    EXPECT_GT(lit(shop, 110, 165, 250, 305), 300);  // the car on its ring
    // Bought: "Sold", and "Buy" dimmed but solid.
    input_->tap(game_->step_number() + 1, SHOP_BUY.cx(), SHOP_BUY.cy());
    game_->step();
    EXPECT_EQ(g.Money, 460);
    EXPECT_EQ(g.R_Car[0].price, CARSPEC_OWNED);
    shoot(MENU_SHOP, "shop_bought", 20);

    g.shop_bil = 9;  // locked: a silhouette
    shoot(MENU_SHOP, "shop_locked", 20);

    g.Carsowned[BILSORT_RALLY] = {0, 3, 5};
    g.R_Car[0].price = g.R_Car[3].price = g.R_Car[5].price = CARSPEC_OWNED;
    g.Carsowned[BILSORT_FORMULA] = {2};
    g.bil_sort = BILSORT_RALLY;
    g.bil_nr = 1;
    g.shop_bil = 3;
    shoot(MENU_SHOP, "shop_sold", 20);
    const Image choice = shoot(MENU_CARSELECT, "carselect", 20);
    EXPECT_GT(lit(choice, 345, 28, 775, 460), 3000);
}

TEST_F(MenuWindowTest, NameEntryWithTheKeyboard) {
    Globals& g = game_->g;
    g.Name = "Player";
    menu_->huvudmeny = MENU_SINGLEPLAYER;
    menu_->shown_screen = MENU_SINGLEPLAYER;
    menu_->swish = 0;
    start_name_entry(*menu_);
    for (int i = 0; i < 14; ++i) game_->step();
    ASSERT_NE(game_->world().first<obj_keyboard>(), nullptr);
    game_->input().text() = "Ayrton S";
    const Image typing = shoot(MENU_SINGLEPLAYER, "keyboard", 2);
    EXPECT_GT(lit(typing, 0, 240, 800, 480), 20000);

    // The symbol layer, with the "g" key held long enough for its hint bubble.
    game_->world().first<obj_keyboard>()->altLock = 1;
    const std::int64_t from = game_->step_number() + 1;
    input_->hold(from, from + 60, 400, 328);
    for (int i = 0; i < 36; ++i) game_->step();
    const Image hint = shoot(MENU_SINGLEPLAYER, "keyboard_symbols_hint", 1);
    EXPECT_GT(lit(hint, 350, 220, 450, 300), 1500);  // the bubble above the key
}

}  // namespace
}  // namespace sr
