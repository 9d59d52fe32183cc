#pragma once

#include <string>
#include <vector>

namespace Platform {

/// One call of a trace. What the program's debug information does not tell is empty.
struct StackFrame {
    std::string className;  ///< With its namespaces; of a free function, the namespaces alone.
    std::string methodName;
    std::string file;
    int line = 0;
};

/// The calls that led to a point of the program. Taking one is cheap, since names and lines are looked up when read.
class StackTrace {
public:
    static StackTrace Capture();

    bool empty() const { return addresses_.empty(); }
    /// Innermost first. Any thread may ask.
    std::vector<StackFrame> Frames() const;

private:
    std::vector<void*> addresses_;
};

}  // namespace Platform
