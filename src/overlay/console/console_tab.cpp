/*
 * Gathers log records from any thread and shows them as a filtered list. The logger's transport
 * puts each record in a shared inbox, a task on the manager drains it between frames, and AddLog
 * numbers the record, stores it and lists it if it passes the filter. A changed toggle or search
 * text rebuilds the filtered list from the stored one. Rows read the filtered list by position,
 * while selection goes by the record's index, so a selection survives filtering.
 */
#include "overlay/console/console_tab.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include "corvane/binding/member_binder.h"
#include "engine/core/scheduler.h"
#include "utility/jotwell/jotwell.h"

namespace VSK::DebugOverlay {

using JotwellLogger::LogLevel;

namespace {

constexpr int kRowCharacters = 60;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes above 127 can be.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

/// The first characters of UTF-8 text, on one line.
std::string Excerpt(std::string_view text) {
    std::string excerpt;
    int characters = 0;
    for (const char byte : text) {
        // Later bytes of a UTF-8 character have the form 10xxxxxx and are not counted. For "é",
        // 0xC3 starts a character and 0xA9 does not.
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
        // Stops at the first byte of character 61, so character 60 keeps all its bytes.
        if (startsCharacter && ++characters > kRowCharacters) break;
        excerpt += byte == '\n' ? ' ' : byte;
    }
    return excerpt;
}

/// An empty pair of tags after the bracket keeps a label from reading the rest as a tag.
std::string WithTagsAsText(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        shown += text[i];
        const std::string_view rest = text.substr(i);
        // "<color=red>" comes out as "<", the empty pair, then "color=red>", so the tag never
        // appears whole.
        if (rest.starts_with("<color=") || rest.starts_with("</color>")) shown += "<color=#FFFFFF></color>";
    }
    return shown;
}

}  // namespace

bool ConsoleLog::selected() const {
    return index == consoleTab->selectedLogIndex();
}

bool ConsoleLog::isError() const {
    return Overlap(log.level, LogLevel::Error | LogLevel::Fatal);
}

void ConsoleLog::Select() const {
    consoleTab->SelectLog(index);
}

/// Where records wait for the next frame: they come from any thread, and in the middle of anything.
struct ConsoleTab::Inbox {
    void Put(const JotwellLogger::Log& record) {
        const std::scoped_lock lock(mutex);
        records.push_back(record);
        // Keeps the inbox bounded while no frame drains it, at the price of the oldest records.
        if (records.size() > kMostLogs) records.pop_front();
    }

    // Hands the record out by value, so the lock is free again before the caller works on it. A
    // message logged during that work can then enter Put without a deadlock.
    std::optional<JotwellLogger::Log> Take() {
        const std::scoped_lock lock(mutex);
        if (records.empty()) return std::nullopt;
        std::optional oldest = std::move(records.front());
        records.pop_front();
        return oldest;
    }

    std::mutex mutex;
    std::deque<JotwellLogger::Log> records;
};

void ConsoleTab::Describe(Type<ConsoleTab>& type) {
    type.Base<DebugOverlayTab>();
    type.Field("items", &ConsoleTab::items, Required{});
    type.Field("bottomText", &ConsoleTab::bottomText, Required{});
    type.Field("logToggle", &ConsoleTab::logToggle, Required{});
    type.Field("warningToggle", &ConsoleTab::warningToggle, Required{});
    type.Field("errorToggle", &ConsoleTab::errorToggle, Required{});
    type.Field("search", &ConsoleTab::search, Required{});
    type.Method("Clear", &ConsoleTab::Clear, MemberAttribute{});
}

void ConsoleTab::Setup() {
    // The toggles and the search field are parts of this tab, and go with it.
    for (ToggleAdapter* toggle : {logToggle, warningToggle, errorToggle}) {
        // All severities start out shown. No notice is needed, since Clear below filters once for
        // all of them.
        toggle->SetValueWithoutNotify(true);
        toggle->onValueChanged.AddListener([this](bool) { UpdateFilteredLogs(); });
    }
    search->onValueChanged.AddListener([this](const std::string&) { UpdateFilteredLogs(); });
    // The row is a position in filteredLogs_, so RefreshList must follow each change of that list
    // to keep the count in step.
    items->itemBuilder = [this](int row) { return filteredLogs_[row]; };
    Clear();

    // The transport holds the inbox and not the tab, so a record that arrives after the tab is
    // gone still has somewhere to go.
    const auto inbox = std::make_shared<Inbox>();
    Jotwell::logger().AddTransport([inbox](const JotwellLogger::Log& record) { inbox->Put(record); });
    // On the manager, since this tab is hidden most of the time.
    manager->StartTask(Collect(inbox));
}

Task<> ConsoleTab::Collect(std::shared_ptr<Inbox> inbox) {
    while (true) {
        co_await NextFrame();
        // The limit ends the loop even if adding a record causes new ones to be logged. What is
        // left waits for the next frame.
        for (std::size_t taken = 0; taken < kMostLogs; ++taken) {
            auto record = inbox->Take();
            if (!record) break;
            AddLog(std::move(*record));
            if (logs_.back()->isError()) manager->SetError();
        }
    }
}

void ConsoleTab::AddLog(JotwellLogger::Log log) {
    // Indexes run on without gaps, which SelectLog relies on. After Clear they start again at 0.
    const std::int64_t next = logs_.empty() ? 0 : logs_.back()->index + 1;
    const auto record = logs_.emplace_back(std::make_shared<ConsoleLog>(ConsoleLog{std::move(log), next, this}));
    if (Passes(*record)) filteredLogs_.push_back(record);
    if (logs_.size() > kMostLogs) {
        // The filtered list keeps the order of the full one, so the record about to be forgotten
        // can only be at its front. One comparison is enough, with no search through the list.
        if (!filteredLogs_.empty() && filteredLogs_.front() == logs_.front()) filteredLogs_.pop_front();
        logs_.pop_front();
    }
    RefreshList();
}

bool ConsoleTab::Passes(const ConsoleLog& record) const {
    // Severity is tested first, so a message is lowered only if its level is wanted and there is a
    // search text. The stack trace is not searched.
    const bool wanted = (record.isLog() && logToggle->value) || (record.isWarning() && warningToggle->value) ||
                        (record.isError() && errorToggle->value);
    return wanted && (needle_.empty() || Lowered(record.log.message).find(needle_) != std::string::npos);
}

void ConsoleTab::UpdateFilteredLogs() {
    // Passes compares with this, so it must be set before the copying. A search of nothing but
    // spaces counts as empty and hides nothing.
    needle_ = Lowered(Trim(search->value));
    filteredLogs_.clear();
    std::ranges::copy_if(logs_, std::back_inserter(filteredLogs_), [this](const auto& each) { return Passes(*each); });
    RefreshList();
}

void ConsoleTab::RefreshList() const {
    items->itemsCount = static_cast<int>(filteredLogs_.size());
    items->MarkDirty();
}

void ConsoleTab::SelectLog(std::int64_t index) {
    // The empty check comes first because front and back need a record.
    if (logs_.empty() || index < logs_.front()->index || index > logs_.back()->index) return;
    // Turns an index into a position: with 250 at the front, index 253 is at position 3.
    const JotwellLogger::Log& log = logs_[index - logs_.front()->index]->log;
    selectedLogIndex_ = index;
    // Only the message has its tags shown as text. The color tag added here has to work as one.
    bottomText->SetText(WithTagsAsText(Platform::Log::Printable(log.message)) + "\n\n<color=#CCCCCC>" +
                        log.GetStackMessage(true) + "</color>");
    items->MarkDirty();
}

// The filter update comes last because it reads both the records and the search field. Records
// still in the inbox are not dropped: they appear at the next frame, numbered from 0. The toggles
// stay as they are.
void ConsoleTab::Clear() {
    logs_.clear();
    search->SetValueWithoutNotify("");
    selectedLogIndex_ = -1;
    bottomText->SetText("");
    UpdateFilteredLogs();
}

void ConsoleLogListItem::Describe(Type<ConsoleLogListItem>& type) {
    type.Base<RecyclerListItem>();
    type.Field("message", &ConsoleLogListItem::message);
    type.Field("stackTrace", &ConsoleLogListItem::stackTrace);
    type.Field("background0", &ConsoleLogListItem::background0);
    type.Field("background1", &ConsoleLogListItem::background1);
    type.Field("selected", &ConsoleLogListItem::selected);
    type.Field("log", &ConsoleLogListItem::log);
    type.Field("warning", &ConsoleLogListItem::warning);
    type.Field("error", &ConsoleLogListItem::error);
    type.Method("Select", &ConsoleLogListItem::Select, MemberAttribute{});
}

void ConsoleLogListItem::Select() {
    if (data()) (*data())->Select();
}

void ConsoleLogListItem::Setup() {
    MemberBinder::Bind(*this);
    const ConsoleLog& record = **data();
    message.SetText(Excerpt(Platform::Log::Printable(record.log.message)));
    stackTrace.SetText(Excerpt(record.log.GetStackMessage(true)));
    // Stripes follow the row's place in the list, not the record's index, so they still alternate
    // when a filter leaves gaps: row 4 has background0, row 5 background1.
    background0.SetActive(*index() % 2 == 0);
    background1.SetActive(*index() % 2 == 1);
    selected.SetActive(record.selected());
    log.SetActive(record.isLog());
    warning.SetActive(record.isWarning());
    error.SetActive(record.isError());
}

}  // namespace VSK::DebugOverlay
