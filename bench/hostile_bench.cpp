/*
 * Measures how the game bears input that is built to be slow to read. For time answers, a loopback
 * server on a thread of its own switches between ordinary and hostile bodies through atomics,
 * while the garden's frames are timed on the calling thread. For saves, the text that a full
 * garden leaves behind is enlarged in several ways, and parsing it, reading it into the game's
 * records and merely scanning it are timed apart. That shows which share of the time belongs to
 * which layer.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "bench/benchmark.h"
#include "bench/garden.h"
#include "game/save/game_data.h"

namespace Bench {

using namespace VSK;

namespace {

using namespace std::chrono_literals;

constexpr int kOrdinaryFrames = 600;
constexpr int kHostileAnswers = 6;
constexpr auto kLongestWait = 30s;
constexpr std::size_t kSaveSize = 2'000'000;
constexpr int kRepeats = 30;
constexpr int kKeysInANote = 120'000;

/// What a hostile time service answers: as many empty objects, or as many keys in one object, as an answer may hold.
enum class Hostility { None, EmptyObjects, Keys };

/// Keys as short as they can be, so that the most fit.
std::string Base36(int number) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string digits;
    // The loop runs at least once, so 0 gives "0" and not an empty key. 35 gives "z"; 36 leaves
    // the digit 0 and carries 1, which gives "10". The number must not be negative.
    do {
        digits.insert(digits.begin(), kDigits[number % kDigits.size()]);
        number /= static_cast<int>(kDigits.size());
    } while (number > 0);
    return digits;
}

std::string LargestAnswer(Hostility hostility) {
    const std::size_t largest = Platform::HttpLimits{}.largestBody;
    std::string answer(1, hostility == Hostility::Keys ? '{' : '[');
    // The 16 spare characters are more than one entry needs, so the answer never grows past the
    // largest body.
    for (int key = 0; answer.size() + 16 < largest; ++key) {
        answer += hostility == Hostility::Keys ? fmt::format(R"("{}":0,)", Base36(key)) : "{},";
    }
    // Turns the comma after the last entry into the closing bracket, which keeps the text valid
    // JSON.
    answer.back() = hostility == Hostility::Keys ? '}' : ']';
    return answer;
}

std::ptrdiff_t KeysIn(const std::string& answer) {
    // Each key brings exactly one colon, and the keys hold only digits and letters, so the colons
    // are the keys.
    return std::ranges::count(answer, ':');
}

/// The three time services on loopback.
class HostileTimeServer {
public:
    HostileTimeServer() {
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            // Read once, so that a switch by the measuring thread cannot fall between the test and
            // the choice of the answer.
            const Hostility now = hostility;
            if (now == Hostility::None) {
                response.body = R"({"dateTime": "2030-05-21T09:00:00Z", "utc_datetime": "2030-05-21T09:00:00Z"})";
                return;
            }
            response.body = answers_[static_cast<int>(now)];
            ++answers;
        });
        // The port is bound before the thread starts, so the address is known here and does not
        // clash with a port in use. The wait below means that a server, once built, can be asked
        // at once.
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // The handler and the thread hold the address of this object, so it can be neither copied nor
    // moved.
    HostileTimeServer(const HostileTimeServer&) = delete;
    HostileTimeServer& operator=(const HostileTimeServer&) = delete;
    // Stopping makes the listening call return. The thread is declared last and so destroyed
    // first, and its destructor joins before the server and the answers that it uses are gone.
    ~HostileTimeServer() { server_.stop(); }

    std::string url;
    std::atomic<Hostility> hostility = Hostility::None;
    std::atomic<int> answers = 0;

private:
    // Indexed by the value of Hostility, so the order has to follow the enum. The first place
    // belongs to None, which is answered before the lookup.
    const std::array<std::string, 3> answers_{"", LargestAnswer(Hostility::EmptyObjects),
                                              LargestAnswer(Hostility::Keys)};
    httplib::Server server_;
    std::jthread thread_;
};

double WorstFrame(Garden& garden, Engine::FunctionRef<bool()> goOn) {
    // Asks before each frame, so the result is 0 if there is nothing to run.
    double worst = 0;
    while (goOn()) worst = std::max(worst, MillisecondsOnce([&] { garden.Frame(); }));
    return worst;
}

/// A resume sets the clock again, here from services that only ever send what cannot be a time.
void MeasureTimeAnswers(Figures& figures) {
    HostileTimeServer server;
    Garden garden({}, 1, Garden::Views::Shown, {server.url});
    // Keeps the frames of the start out of the ordinary ones, whose worst is the measure for those
    // below.
    garden.Wait(5);
    int frames = 0;
    const double ordinary = WorstFrame(garden, [&] { return frames++ < kOrdinaryFrames; });
    figures.push_back({fmt::format("ordinary frame, worst of {}, ms", kOrdinaryFrames), ordinary});

    const std::pair<Hostility, std::string> kinds[] = {
        {Hostility::EmptyObjects, "empty objects"},
        {Hostility::Keys, fmt::format("keys, {} in one object", KeysIn(LargestAnswer(Hostility::Keys)))},
    };
    for (const auto& [hostility, what] : kinds) {
        // Set back before the hostile answers begin, so that none of them is lost from the count.
        server.answers = 0;
        server.hostility = hostility;
        garden.Leave(1);
        // Measured on the machine's clock, since the garden's moves only with its frames. Without
        // this limit, the loop would never end if fewer than six answers were asked for.
        const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
        const double worst = WorstFrame(
            garden, [&] { return server.answers < kHostileAnswers && std::chrono::steady_clock::now() < giveUp; });
        figures.push_back({fmt::format("worst frame while 64 KB time answers of {} arrive, ms", what), worst, 16});
        figures.push_back({"such answers read", static_cast<double>(server.answers)});
        // Goes back to ordinary answers for a second of game time, so that the next kind does not
        // start amid this one.
        server.hostility = Hostility::None;
        garden.Wait(1);
    }
}

double Quickest(Engine::FunctionRef<void()> work) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) quickest = std::min(quickest, MillisecondsOnce(work));
    return quickest;
}

/// Without freeing what was parsed, which the game does only once it has read it.
double QuickestParse(const std::string& text) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kRepeats; ++i) {
        // Lives outside the timed call, so its memory is freed after the clock has stopped. A new
        // one each time also keeps the assignment from having to free the previous result.
        std::optional<JsonData> parsed;
        quickest = std::min(quickest, MillisecondsOnce([&] { parsed = JsonData::Parse(text); }));
    }
    return quickest;
}

/// A whole garden's save, its buildings copied over and over until it is as large as a hostile one.
std::string LargeSave(const std::string& save) {
    auto document = nlohmann::ordered_json::parse(save);
    // Takes the first world, whatever its key is.
    auto& entities = document["worlds"].begin().value()["entities"];
    // A copy, because the loop below appends to the original, and growing an array while walking
    // through it would invalidate the iterators.
    const auto garden = entities;
    // Buildings that take 100,000 characters are added 20 times over, on top of those already
    // there. If they take more than kSaveSize, none are added.
    for (std::size_t copies = kSaveSize / garden.dump().size(); copies > 0; --copies) {
        for (const auto& entity : garden) entities.push_back(entity);
    }
    return document.dump();
}

/// The garden's save with a note in its first building's data, which the game keeps as it is: one object of many keys,
/// or a single text of the same length.
std::pair<std::string, std::string> SavesWithANote(const std::string& save) {
    std::string keys = "{";
    for (int key = 0; key < kKeysInANote; ++key) keys += fmt::format(R"("k{}":0,)", key);
    keys.back() = '}';
    auto document = nlohmann::ordered_json::parse(save);
    auto& note = document["worlds"].begin().value()["entities"][0]["data"]["note"];
    // The empty text is a marker to be found in the dumped save, so that the long notes can be put
    // in as plain text without building them as JSON values.
    note = "";
    const std::string text = document.dump();
    // Points just past the colon, at the two quotation marks that both replacements below take
    // out. It finds the first such note in the text.
    const std::size_t at = text.find(R"("note":"")") + std::string_view(R"("note":)").size();
    std::string keyed = text;
    keyed.replace(at, 2, keys);
    std::string single = text;
    // The two quotation marks make up for the 2 taken off, so this note is exactly as long as the
    // object of keys and the two saves differ only in what they hold.
    single.replace(at, 2, '"' + std::string(keys.size() - 2, 'k') + '"');
    return {keyed, single};
}

/// Takes the parser's events and builds nothing, which shows what the library's own reading of a text costs.
struct IgnoredEvents {
    using Json = nlohmann::ordered_json;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // A text that does not parse ends the run here and cannot pass for a quick scan.
        throw error;
    }
};

double QuickestScan(const std::string& text) {
    return Quickest([&] {
        IgnoredEvents events;
        nlohmann::ordered_json::sax_parse(text, &events);
    });
}

double QuickestRead(const std::string& save) {
    std::vector<std::string> skipped;
    return Quickest([&] { Extensions::TryFromJson<GameData>(save, skipped); });
}

void MeasureSaveReading(Figures& figures) {
    Garden garden;
    garden.Fill();
    // Ends the game first, so that the text read below is the save it leaves behind.
    garden.stage().Quit();
    const std::string save = garden.stage().host().prefs.GetString("maingame");
    const std::string large = LargeSave(save);
    figures.push_back(
        {fmt::format("parse a full garden's save of {} KB, ms", save.size() / 1000), QuickestParse(save)});
    figures.push_back({fmt::format("parse a save of {} KB, ms", large.size() / 1000), QuickestParse(large)});
    figures.push_back({"read that save into the game's records, ms", QuickestRead(large), 50});

    const auto [keyed, single] = SavesWithANote(save);
    // Both saves have the same length, so their quotient shows what the many keys cost, whatever
    // the speed of the machine. Reads of 30 ms and 20 ms give 1.5, which is just the limit.
    const double keyedRead = QuickestRead(keyed);
    const double singleRead = QuickestRead(single);
    figures.push_back(
        {fmt::format("read a save of {} KB with {} keys in one object, ms", keyed.size() / 1000, kKeysInANote),
         keyedRead});
    figures.push_back(
        {fmt::format("read a save of {} KB with a single text in their place, ms", single.size() / 1000), singleRead});
    figures.push_back({"the first against the second, times", keyedRead / singleRead, 1.5});
    figures.push_back({"scan the first save's text with the library alone, building nothing, ms", QuickestScan(keyed)});
    figures.push_back(
        {"scan the second save's text with the library alone, building nothing, ms", QuickestScan(single)});
}

}  // namespace

Figures MeasureHostile() {
    Figures figures;
    // The two parts build gardens of their own and share nothing but the list of figures.
    MeasureTimeAnswers(figures);
    MeasureSaveReading(figures);
    return figures;
}

}  // namespace Bench
