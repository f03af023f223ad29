// Cars touching cars: tail hits below and above a third of the speed, on one piece, across a
// piece end and across the lap's seam; crossing crashes on the crossover and the junctions; the
// cars that take no part; where contacts are decided, and what a host reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/car_collision.hpp"
#include "race/car_fixture.hpp"
#include "race/car_state_message.hpp"

namespace sr::test {
namespace {

// Places pairs of cars at exact points on small tracks, lets them touch and checks what is left:
// speeds, points, crash states, sparks and the messages sent. Nearly all tests call car_touch
// directly, without running a game step; one runs a step and lets the race find the contact
// itself. The first argument is the car whose event is played, so in a tail hit the car behind
// must come first. The fixtures derived from this one add a track layout, a table of cases or a
// recording peer, and pieces are laid before cars are put on them.
class Contacts : public CarTest {
  protected:
    // The speed is written after the car is made, so a case starts from exactly the figure it
    // names. The reference stays usable while the test goes on to place its other cars.
    obj_car& at(int bana, int bit, int spar, double ps, double speed) {
        obj_car& c = computer_car({bana, bit, spar, ps});
        c.hastighet = speed;
        return c;
    }
};

// ---------------------------------------------------------------- tail hits

struct TailCase {
    const char* what;
    int r_bit;
    double r_ps, r_speed;
    int f_bit;
    double f_ps, f_speed;
    // f_crashes is read only when hit is true; it then chooses between a thrown front car and a
    // pushed one.
    bool hit, f_crashes;
    // Expected after a hit: the one speed both cars end with, and the front car's new point. Rows
    // without a hit leave both at 0 and the test does not read them.
    double r_speed_after, f_ps_after;
};

class TailHits : public Contacts, public ::testing::WithParamInterface<TailCase> {
  protected:
    void SetUp() override {
        Contacts::SetUp();
        track.add_straights(0, 3);  // pieces 0 to 2 of 100 points; the seam after piece 2
    }
};

// Both cars share a lane and slot, so only piece, point and speed vary between rows. A row without
// a hit must leave speeds, point and crash state as they were placed.
TEST_P(TailHits, TheCarBehindActs) {
    const TailCase t = GetParam();
    obj_car& r = at(0, t.r_bit, SPAR_LEFT, t.r_ps, t.r_speed);
    obj_car& f = at(0, t.f_bit, SPAR_LEFT, t.f_ps, t.f_speed);
    car_touch(r, f);
    if (!t.hit) {
        EXPECT_DOUBLE_EQ(r.hastighet, t.r_speed) << t.what;
        EXPECT_DOUBLE_EQ(f.hastighet, t.f_speed) << t.what;
        EXPECT_DOUBLE_EQ(f.ps_movd, t.f_ps) << t.what;
        EXPECT_EQ(f.crash, CRASH_ON_TRACK) << t.what;
        return;
    }
    EXPECT_EQ(f.crash, t.f_crashes ? CRASH_OFF_TRACK : CRASH_ON_TRACK) << t.what;
    EXPECT_EQ(r.crash, CRASH_ON_TRACK) << t.what;
    EXPECT_EQ(count_named("obj_spark"), t.f_crashes ? 1 : 0) << t.what;
    EXPECT_DOUBLE_EQ(r.hastighet, t.r_speed_after) << t.what;
    EXPECT_DOUBLE_EQ(f.hastighet, t.r_speed_after) << t.what;  // the front car goes on with it
    EXPECT_DOUBLE_EQ(f.ps_movd, t.f_ps_after) << t.what;
    EXPECT_EQ(f.bit, t.f_bit) << t.what;
    // With the arguments swapped the acting car is the one in front. A second halving or averaging
    // here would show up in the speeds, for example 3 instead of 6 in the first row.
    car_touch(f, r);  // the front car's own event changes nothing
    EXPECT_DOUBLE_EQ(r.hastighet, t.r_speed_after) << t.what;
    EXPECT_DOUBLE_EQ(f.ps_movd, t.f_ps_after) << t.what;
    if (t.f_crashes) {
        // The throw uses the speed from before the halving: in the first row f.speed is 12 while
        // hastighet is already 6 for both cars.
        EXPECT_DOUBLE_EQ(f.speed, t.r_speed) << t.what;  // thrown at the hitting car's speed
        // Only a bound is checked, not an exact slide. The crashing rows have a rear speed of 12,
        // so 3 * 12 = 36 and the limit of 40 applies.
        EXPECT_LE(std::abs(f.slide), std::max(3 * t.r_speed, 40.0)) << t.what;
    }
}

// The front car's new point is the rear car's point plus 39, a car length of 40 less 1, minus the
// piece's 100 points if it stands on the next piece: 50 + 39 = 89, and 90 + 39 - 100 = 29. From
// 60.5 the result would be -0.5, which is held at 0. A contact needs a gap below 40: 39.5 touches,
// exactly 40 does not. The third is strict too: at 12 against 4 the speeds are averaged to 8.
INSTANTIATE_TEST_SUITE_P(
    Table, TailHits,
    ::testing::Values(
        // front car below a third: thrown off, the car behind loses half its speed
        TailCase{"same piece, a quarter", 0, 50, 12, 0, 70, 3, true, true, 6, 89},
        // at a third and above: both speeds averaged, the front car pushed a car length less 1
        TailCase{"same piece, a third", 0, 50, 12, 0, 70, 4, true, false, 8, 89},
        TailCase{"same piece, faster in front", 0, 50, 12, 0, 60, 14, true, false, 13, 89},
        TailCase{"across a piece end", 0, 90, 12, 1, 10, 6, true, false, 9, 29},
        TailCase{"across the lap's seam, below", 2, 90, 12, 0, 20, 2, true, true, 6, 29},
        TailCase{"across the lap's seam, above", 2, 95, 9, 0, 5, 6, true, false, 7.5, 34},
        TailCase{"pushed to no less than point 0", 0, 60.5, 12, 1, 0, 6, true, false, 9, 0},
        TailCase{"the other car is behind", 0, 70, 12, 0, 50, 3, false, false, 0, 0},
        TailCase{"a whole car length ahead", 0, 50, 12, 0, 90, 3, false, false, 0, 0},
        TailCase{"two pieces on", 0, 90, 12, 2, 5, 3, false, false, 0, 0},
        TailCase{"next piece, a car length away", 0, 70, 12, 1, 10, 3, false, false, 0, 0}));

// Both other cars are only 10 points ahead at speed 1, well below a third of 12, so either would
// be thrown off if slot or lane were ignored.
TEST_F(Contacts, NoTailHitAcrossLanesOrSlots) {
    track.add_straights(0, 2);
    track.add_straights(1, 2);
    obj_car& r = at(0, 0, SPAR_LEFT, 50, 12);
    obj_car& other_slot = at(0, 0, SPAR_RIGHT, 60, 1);
    obj_car& other_lane = at(1, 0, SPAR_LEFT, 60, 1);
    car_touch(r, other_slot);
    car_touch(r, other_lane);
    EXPECT_DOUBLE_EQ(r.hastighet, 12);
    EXPECT_EQ(other_slot.crash, CRASH_ON_TRACK);
    EXPECT_EQ(other_lane.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(other_slot.ps_movd, 60);
}

// ---------------------------------------------------------------- crossing crashes

struct CrossCase {
    const char* what;
    int r_bana, r_spar, f_bana, f_spar;
    // Separate flags, because a car moving into an occupied slot crashes alone while two cars
    // whose paths cross both crash.
    bool r_crashes, f_crashes;
};

class Crossings : public Contacts, public ::testing::WithParamInterface<CrossCase> {
  protected:
    void SetUp() override {
        Contacts::SetUp();
        // Lane 0: a crossover, then a two-sided junction beside lane 1's.
        track.add(0, PIECE_SWITCH1, kCrossover);
        track.add(0, PIECE_SWITCH3, kJunction3);
        // Gives lane 1 a piece 0 of its own, so that its junction gets index 1 like lane 0's and
        // one piece number serves both cars.
        track.add(1, PIECE_RAK1, {192, 192, 0, 0, 0, 0});
        track.add(1, PIECE_SWITCH3, kJunction3);
    }
};

// The points 60 and 70 lie close enough to touch, and the speeds are equal, so the outcome depends
// on the two slots and lanes alone.
TEST_P(Crossings, OnTheSwitchPieces) {
    const CrossCase k = GetParam();
    // Both cars on piece 0 for the crossover cases, piece 1 for the junction cases.
    const int bit =
        k.r_spar >= SPAR_OUT_RIGHT || k.f_spar >= SPAR_OUT_RIGHT || k.r_bana != k.f_bana ? 1 : 0;
    obj_car& r = at(k.r_bana, bit, k.r_spar, 60, 9);
    obj_car& f = at(k.f_bana, bit, k.f_spar, 70, 9);
    car_touch(r, f);
    EXPECT_EQ(r.crash, k.r_crashes ? CRASH_OFF_TRACK : CRASH_ON_TRACK) << k.what;
    EXPECT_EQ(f.crash, k.f_crashes ? CRASH_OFF_TRACK : CRASH_ON_TRACK) << k.what;
    // A crossing crash marks the crashed car invincible; the second contact below relies on that
    // mark.
    EXPECT_EQ(r.invincible, k.r_crashes ? 1 : 0) << k.what;
    EXPECT_EQ(f.invincible, k.f_crashes ? 1 : 0) << k.what;
    EXPECT_EQ(count_named("obj_spark"), (k.r_crashes ? 1 : 0) + (k.f_crashes ? 1 : 0)) << k.what;
    // Rows in which r stays on the track have no crash at all, so there is nothing to check
    // afterwards.
    if (!k.r_crashes) return;
    // The crossing car is thrown at its speed divided by 1.2, here 9 / 1.2 = 7.5.
    EXPECT_DOUBLE_EQ(r.speed, 9 / 1.2) << k.what;
    // Back on its path after a crossing crash, a car touches nothing until it has left it.
    r.crash = CRASH_ON_TRACK;
    // Only the crash state is put back; invincible stays at 1 on each car that crashed. Where r
    // alone crashed, its mark is enough to stop the contact in both directions.
    f.crash = CRASH_ON_TRACK;
    // No step runs in between, so the sparks of the first contact still count; the later check
    // compares with this number instead of zero.
    const int sparks = count_named("obj_spark");
    car_touch(r, f);
    car_touch(f, r);
    EXPECT_EQ(r.crash, CRASH_ON_TRACK) << k.what;
    EXPECT_EQ(f.crash, CRASH_ON_TRACK) << k.what;
    EXPECT_EQ(count_named("obj_spark"), sparks) << k.what;
}

// The direction of the move decides: going to the right slot crashes into a car in the right slot,
// but not into one in the left slot that is being left. At the junctions a car going out crashes
// with one coming the other way or arriving, and both are thrown, while a car in a plain slot is
// passed.
INSTANTIATE_TEST_SUITE_P(
    Table, Crossings,
    ::testing::Values(
        CrossCase{"into the taken right slot", 0, SPAR_TO_RIGHT, 0, SPAR_RIGHT, true, false},
        CrossCase{"into the taken left slot", 0, SPAR_TO_LEFT, 0, SPAR_LEFT, true, false},
        CrossCase{"across each other on the crossover", 0, SPAR_TO_RIGHT, 0, SPAR_TO_LEFT, true,
                  true},
        CrossCase{"out of the slot being left", 0, SPAR_TO_RIGHT, 0, SPAR_LEFT, false, false},
        CrossCase{"junctions, swapping lanes", 0, SPAR_OUT_RIGHT, 1, SPAR_OUT_LEFT, true, true},
        CrossCase{"junctions, swapping the other way", 1, SPAR_OUT_LEFT, 0, SPAR_OUT_RIGHT, true,
                  true},
        CrossCase{"junctions, out left against an arrival", 1, SPAR_OUT_LEFT, 0, SPAR_TO_LEFT, true,
                  true},
        CrossCase{"junctions, out right against an arrival", 0, SPAR_OUT_RIGHT, 1, SPAR_TO_RIGHT,
                  true, true},
        CrossCase{"junctions, out beside a plain slot", 0, SPAR_OUT_RIGHT, 1, SPAR_LEFT, false,
                  false}));

// ---------------------------------------------------------------- who takes no part

struct Exemption {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything. It gets
    // both cars because a case may change either one.
    void (*set)(obj_car& r, obj_car& f);
};

class Exemptions : public Contacts, public ::testing::WithParamInterface<Exemption> {};

// The placing is that of the first tail hit, 20 points apart at 12 against 3, which would throw
// the front car. The exemption is therefore the only thing that can prevent the contact.
TEST_P(Exemptions, PassThroughEachOther) {
    track.add_straights(0, 2);
    obj_car& r = at(0, 0, SPAR_LEFT, 50, 12);
    obj_car& f = at(0, 0, SPAR_LEFT, 70, 3);
    GetParam().set(r, f);
    // Read after the case has been applied, since some cases themselves take a car off the track;
    // the contact must keep that state, whatever it is.
    const int r_crash = r.crash, f_crash = f.crash;
    car_touch(r, f);
    EXPECT_DOUBLE_EQ(r.hastighet, 12) << GetParam().what;
    EXPECT_DOUBLE_EQ(f.ps_movd, 70) << GetParam().what;
    EXPECT_EQ(f.crash, f_crash) << GetParam().what;
    EXPECT_EQ(r.crash, r_crash) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cars, Exemptions,
    ::testing::Values(
        Exemption{"rear invincible", [](obj_car& r, obj_car&) { r.invincible = 1; }},
        Exemption{"front invincible", [](obj_car&, obj_car& f) { f.invincible = 1; }},
        Exemption{"rear standing still", [](obj_car& r, obj_car&) { r.stilla = 1; }},
        Exemption{"front standing still", [](obj_car&, obj_car& f) { f.stilla = 1; }},
        Exemption{"front finished", [](obj_car&, obj_car& f) { f.finish = 1; }},
        Exemption{"rear finished", [](obj_car& r, obj_car&) { r.finish = 1; }},
        Exemption{"front off its slot", [](obj_car&, obj_car& f) { f.crash = CRASH_OFF_TRACK; }},
        Exemption{"rear gliding back", [](obj_car& r, obj_car&) { r.crash = CRASH_RETURNING; }}));

// A network client's endpoint: a client decides no contacts.
class obj_client_stand_in : public Kind<obj_client_stand_in> {
  public:
    static constexpr std::string_view kName = "obj_client";
};

TEST_F(Contacts, ANetworkClientLeavesContactsToTheHost) {
    track.add_straights(0, 2);
    // Checked before the client object exists too, so the change of answer below can only come
    // from creating it.
    EXPECT_TRUE(collisions_decided_here(hg.game()));
    hg.world().create<obj_client_stand_in>(0, 0);
    EXPECT_FALSE(collisions_decided_here(hg.game()));
    obj_car& r = at(0, 0, SPAR_LEFT, 50, 12);
    obj_car& f = at(0, 0, SPAR_LEFT, 70, 3);
    // 3 is below a third of 12, so without the client object this call would throw the front car
    // off.
    car_touch(r, f);
    EXPECT_EQ(f.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(r.hastighet, 12);
}

// ---------------------------------------------------------------- in the race's own step

TEST_F(Contacts, OverlappingCarsMeetInTheStepAndThePairIsHandledOnce) {
    track.add_straights(0, 3);
    // Cars driven here without input, so neither driver nor throttle changes their speed.
    obj_car& f = car({0, 0, SPAR_LEFT, 70});  // made first: its event comes first
    f.hastighet = 2;
    obj_car& r = car({0, 0, SPAR_LEFT, 50});
    r.hastighet = 12;
    hg.run(1);  // both brake by 1 and move: r at 61, f at 71, overlapping
    // After braking the speeds are 11 and 1, and 1 is below a third of 11, so the front car is
    // thrown.
    EXPECT_EQ(f.crash, CRASH_OFF_TRACK);
    // 11 / 2 = 5.5; halving a second time for the same pair would leave 2.75.
    EXPECT_DOUBLE_EQ(r.hastighet, 5.5);
    EXPECT_DOUBLE_EQ(f.ps_movd, 61 + kCarLength - 1);
    EXPECT_EQ(count_named("obj_spark"), 1);
}

// ---------------------------------------------------------------- the host's reports

class recording_peers : public Kind<recording_peers>, public RacePeers {
  public:
    static constexpr std::string_view kName = "recording_peers";
    std::vector<std::string> sent;  // "crash <car>" / "bump <car>"
    // Reports a connection at all times, so whether a message goes out depends on the network
    // settings of the test.
    bool race_peers_connected() const override { return true; }
    void send_car_state(const CarStateMessage&) override {}
    void send_car_crash(const CarCrashMessage& m) override {
        // A crash not flagged as a collision gets a suffix, so the plain strings expected below
        // also prove that the flag was set.
        sent.push_back("crash " + std::to_string(m.car) + (m.collision ? "" : " (own)"));
    }
    void send_car_crash_reset(int) override {}
    void send_car_bump(const CarBumpMessage& m) override {
        sent.push_back("bump " + std::to_string(m.car));
    }
};

class HostReports : public Contacts {
  protected:
    void SetUp() override {
        Contacts::SetUp();
        // Makes this game a network host before any car exists; a test that wants another role
        // overwrites both settings.
        g().Networkplay = 1;
        g().Networktype = NETWORKTYPE_HOST;
        peers = &hg.world().create<recording_peers>(0, 0);
        // The crossover is piece 0 for the crossing test; the tail hits use the straight at piece
        // 1.
        track.add(0, PIECE_SWITCH1, kCrossover);
        track.add_straights(0, 2);
    }
    obj_car& numbered(int ai, int bit, int spar, double ps, double speed) {
        obj_car& c = at(0, bit, spar, ps, speed);
        // Messages name a car by this number, so it is what appears in the recorded strings.
        c.Ai = ai;
        return c;
    }
    recording_peers* peers = nullptr;
};

// 3 is below a third of 12. The exact order is checked: the front car's crash, the rear car's
// bump, then the front car's crash again.
TEST_F(HostReports, ATailCrashReportsTheFrontCarTwice) {
    obj_car& r = numbered(1, 1, SPAR_LEFT, 50, 12);
    obj_car& f = numbered(2, 1, SPAR_LEFT, 70, 3);
    car_touch(r, f);
    EXPECT_EQ(peers->sent, (std::vector<std::string>{"crash 2", "bump 1", "crash 2"}));
}

// 8 is above a third of 12, so nobody crashes and both cars, whose speeds become 10, are sent as
// bumps, the rear one first.
TEST_F(HostReports, APushReportsBothCarsAsBumps) {
    obj_car& r = numbered(1, 1, SPAR_LEFT, 50, 12);
    obj_car& f = numbered(2, 1, SPAR_LEFT, 70, 8);
    car_touch(r, f);
    EXPECT_EQ(peers->sent, (std::vector<std::string>{"bump 1", "bump 2"}));
}

// The acting car has the higher number here, which shows that the order follows the arguments and
// not the car numbers.
TEST_F(HostReports, ACrossingReportsTheCrossingCarThenTheOther) {
    obj_car& r = numbered(4, 0, SPAR_TO_RIGHT, 60, 9);
    obj_car& f = numbered(3, 0, SPAR_TO_LEFT, 70, 9);
    car_touch(r, f);
    EXPECT_EQ(peers->sent, (std::vector<std::string>{"crash 4", "crash 3"}));
}

// The peer still exists and still claims a connection, so the silence comes from the settings
// alone. The contact itself must go on working, hence the check that the front car is off the
// track.
TEST_F(HostReports, OfflineNothingIsReported) {
    g().Networkplay = 0;
    g().Networktype = NETWORKTYPE_OFFLINE;
    obj_car& r = numbered(1, 1, SPAR_LEFT, 50, 12);
    obj_car& f = numbered(2, 1, SPAR_LEFT, 70, 3);
    car_touch(r, f);
    EXPECT_TRUE(peers->sent.empty());
    EXPECT_EQ(f.crash, CRASH_OFF_TRACK);
}

}  // namespace
}  // namespace sr::test
