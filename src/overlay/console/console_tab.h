#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "overlay/overlay_manager.h"
#include "utility/jotwell/log.h"
#include "utility/recycler/recycler_list.h"

namespace VSK::DebugOverlay {

class ConsoleTab;

/// A record that the console keeps.
struct ConsoleLog {
    JotwellLogger::Log log;
    std::int64_t index = 0;  ///< How many came before it, forgotten ones included.
    ConsoleTab* consoleTab = nullptr;

    bool selected() const;
    bool isLog() const { return log.level == JotwellLogger::LogLevel::Log; }
    bool isWarning() const { return log.level == JotwellLogger::LogLevel::Warn; }
    bool isError() const;
    void Select() const;
};

/// Lists the newest records of the log, by severity and by a search text, and shows the trace of the selected one.
class ConsoleTab final : public DebugOverlayTab {
public:
    using Logs = std::deque<std::shared_ptr<const ConsoleLog>>;

    static constexpr std::size_t kMostLogs = 10'000;

    static void Describe(Type<ConsoleTab>& type);

    RecyclerListLoader* items = nullptr;
    TextAdapter* bottomText = nullptr;
    ToggleAdapter* logToggle = nullptr;
    ToggleAdapter* warningToggle = nullptr;
    ToggleAdapter* errorToggle = nullptr;
    InputFieldAdapter* search = nullptr;

    /// Both in the order of arrival.
    const Logs& logs() const { return logs_; }
    const Logs& filteredLogs() const { return filteredLogs_; }
    /// -1 for none.
    std::int64_t selectedLogIndex() const { return selectedLogIndex_; }

    /// Costs the same however many are kept.
    void AddLog(JotwellLogger::Log log);
    void UpdateFilteredLogs();
    /// Does nothing for a record that is forgotten.
    void SelectLog(std::int64_t index);
    void Clear();

private:
    struct Inbox;

    void Setup() override;
    Task<> Collect(std::shared_ptr<Inbox> inbox);
    bool Passes(const ConsoleLog& record) const;
    void RefreshList() const;

    Logs logs_;
    Logs filteredLogs_;
    std::string needle_;  ///< The search text, trimmed and in lower case.
    std::int64_t selectedLogIndex_ = -1;
};

/// A row of the console.
class ConsoleLogListItem final : public RecyclerListItemOf<std::shared_ptr<const ConsoleLog>> {
public:
    static void Describe(Type<ConsoleLogListItem>& type);

    TextMember message;
    TextMember stackTrace;
    SceneObjectMember background0;
    SceneObjectMember background1;
    SceneObjectMember selected;
    SceneObjectMember log;
    SceneObjectMember warning;
    SceneObjectMember error;

    void Select();

private:
    void Setup() override;
};

}  // namespace VSK::DebugOverlay
