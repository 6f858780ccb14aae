#pragma once
// The error a refused operation raises. Its message is Russian, in UTF-8,
// ready to be shown in an error box.

#include <stdexcept>
#include <string>

class ERasError : public std::runtime_error {
public:
    explicit ERasError(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
};
