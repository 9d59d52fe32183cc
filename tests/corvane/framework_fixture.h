#pragma once

#include "corvane/types.h"
#include "tests/support/stage_fixture.h"

/// A stage that knows the framework's classes, and a journal for samples to note their hooks in.
class FrameworkTest : public StageTest {
public:
    static void Note(const std::string& entry) { journal_ += (journal_.empty() ? "" : ", ") + entry; }

protected:
    FrameworkTest() {
        Corvane::RegisterTypes();
        journal_.clear();
    }

    /// What was noted since the last call.
    static std::string TakeNotes() { return std::exchange(journal_, {}); }

private:
    static inline std::string journal_;
};
