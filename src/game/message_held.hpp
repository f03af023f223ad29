#pragma once
// What the message box freezes while it is open: the free motion of a car thrown out of its slot
// and of the car's shadow. A kind takes part by deriving from this beside its Kind base
// (class obj_car : public Kind<obj_car, RaceInstance>, public MessageHeld); the box finds every
// such instance when it opens and when it closes.
//
// Opening stores the instance's speed in temp_speed and stops it; closing gives the speed back,
// unless the kind's motion state (a car's crash state) changed while the box was open: a car
// that landed or began gliding back to its slot in the meantime keeps the speed it has now. An
// instance made while a box is open is not held by it (temp_speed stays 0) and keeps its own
// speed when the box closes.
namespace sr {

class Instance;

class MessageHeld {
  public:
    virtual ~MessageHeld() = default;

    // The free-motion speed the instance had when the box opened.
    double temp_speed = 0;

    bool message_held() const { return held_; }

    // The box's side. Holding an instance already held does nothing, so a second box keeps the
    // speed stored by the first.
    void hold_for_message(bool sound_on);
    void release_from_message();

  protected:
    // The state whose change while the box is open makes the stored speed stale.
    virtual int held_motion_state() const { return 0; }
    // Called after the speed is stored and stopped; a car silences its engine here when
    // sound_on is 1.
    virtual void message_opened(bool /*sound_on*/) {}
    // Called once the box has closed and the speed is given back (or left).
    virtual void message_closed() {}

  private:
    Instance* instance();
    bool held_ = false;
    int held_state_ = 0;
};

}  // namespace sr
