#pragma once

// Sets an environment variable for the lifetime of the object and restores it.

#include <cstdlib>
#include <string>

namespace win32_testing {

class ScopedEnvironment {
public:
    /// A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* previous = std::getenv(name)) {
            had_value_ = true;
            previous_ = previous;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (had_value_)
            setenv(name_.c_str(), previous_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    bool had_value_ = false;
    std::string previous_;
};

} // namespace win32_testing
