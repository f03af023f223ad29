#pragma once
namespace sr {

class KindRegistry;

// Registers the on-screen keyboard and its keys by name.
void register_keyboard_kinds(KindRegistry& kinds);

}  // namespace sr
