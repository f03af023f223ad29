#pragma once
// The owner of an open on-screen keyboard: whatever opened it for typing a name (the menu
// controller for the player's name, the editor's save dialog for a track's name). The Enter key
// commits to it. A kind takes part by deriving from this beside its Kind base; the Enter key
// finds the owner among the instances of the room (only one owner exists at a time).
namespace sr {

class KeyboardOwner {
  public:
    virtual ~KeyboardOwner() = default;
    // Enter was released on the keyboard (or pressed on a desktop's real keyboard): use the
    // typed-text buffer. The owner closes the keyboard when it is done with it.
    virtual void keyboard_commit() = 0;
};

}  // namespace sr
