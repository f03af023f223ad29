#pragma once
#include <cstdint>

#include "platform/raw_input.hpp"

namespace sr {

// Where a step's input comes from: the window (SFML backend) or a script (headless backend).
class InputSource {
public:
    virtual ~InputSource() = default;
    // The raw input of the step about to run. step is that step's number (1 for the first).
    virtual RawInput poll(std::int64_t step) = 0;
};

}  // namespace sr
