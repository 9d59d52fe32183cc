#include "platform/stack_trace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int kMostFrames = 64;

/// "_ZNK1A1B3RunI..." gives "A::B::Run". For the symbols of constrained templates, which the library cannot read.
std::string LeadingNames(std::string_view symbol) {
    std::string names;
    std::size_t at = symbol.starts_with("_Z") ? symbol.find_first_not_of("NKL", 2) : std::string_view::npos;
    while (at < symbol.size()) {
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(&symbol[at], symbol.data() + symbol.size(), length);
        if (error != std::errc()) break;
        at = end - symbol.data();
        const std::string_view name = symbol.substr(at, length);
        if (!name.starts_with("_GLOBAL__N")) names += (names.empty() ? "" : "::") + std::string(name);
        at += length;
    }
    return names.empty() ? std::string(symbol) : names;
}

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : LeadingNames(symbol);
}

/// "void A::B<int>::Run(float) const" gives "A::B::Run".
std::string QualifiedName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char letter = signature[i];
        if (depth == 0 && name.ends_with("operator") && !std::isalnum(static_cast<unsigned char>(letter))) {
            const std::size_t parameters = std::min(signature.find('(', i + 1), signature.size());
            name += signature.substr(i, std::min<std::size_t>(parameters - i, 2));
            i = parameters - 1;
        } else if (std::string_view("<([").find(letter) != std::string_view::npos) {
            ++depth;
        } else if (std::string_view(">)]").find(letter) != std::string_view::npos) {
            --depth;
        } else if (depth == 0) {
            name += letter;
        }
    }
    // The second is what "(anonymous namespace)" leaves behind.
    for (const auto& [noise, rest] : {std::pair<std::string_view, std::string_view>{" const", ""}, {"::::", "::"}}) {
        for (std::size_t at = 0; (at = name.find(noise)) != std::string::npos;) name.replace(at, noise.size(), rest);
    }
    name.erase(name.find_last_not_of(" &") + 1);
    name.erase(0, name.rfind(' ') + 1);
    return name.starts_with("::") ? name.substr(2) : name;
}

/// Finds the outermost call that was inlined at the address.
bool FindInlinedCall(Dwarf_Die scope, Dwarf_Addr address, Dwarf_Die& call) {
    Dwarf_Die child;
    for (int end = dwarf_child(&scope, &child); end == 0; end = dwarf_siblingof(&child, &child)) {
        const int tag = dwarf_tag(&child);
        if (tag != DW_TAG_namespace && dwarf_haspc(&child, address) != 1) continue;
        call = child;
        if (tag == DW_TAG_inlined_subroutine || FindInlinedCall(child, address, call)) return true;
    }
    return false;
}

Dwarf_Word NumberOf(Dwarf_Die& entry, unsigned name) {
    Dwarf_Attribute attribute;
    Dwarf_Word number = 0;
    dwarf_formudata(dwarf_attr(&entry, name, &attribute), &number);
    return number;
}

/// The line is one of the function that the symbol names, even where the address is in code inlined into it.
void ReadSourceLine(Dwarf_Die unit, Dwarf_Addr address, StackFrame& frame) {
    const char* file = nullptr;
    Dwarf_Files* files = nullptr;
    if (Dwarf_Die call; FindInlinedCall(unit, address, call) && dwarf_getsrcfiles(&unit, &files, nullptr) == 0) {
        file = dwarf_filesrc(files, NumberOf(call, DW_AT_call_file), nullptr, nullptr);
        frame.line = static_cast<int>(NumberOf(call, DW_AT_call_line));
    } else if (Dwarf_Line* line = dwarf_getsrc_die(&unit, address)) {
        file = dwarf_linesrc(line, nullptr, nullptr);
        dwarf_lineno(line, &frame.line);
    }
    if (!file) return;
    frame.file = file;
    // Where the build has made all paths relative to the project, its own folder does not belong in front of them.
    Dwarf_Attribute attribute;
    const char* folder = dwarf_formstring(dwarf_attr(&unit, DW_AT_comp_dir, &attribute));
    if (folder && folder[0] != '/' && frame.file.starts_with(folder + std::string("/"))) {
        frame.file.erase(0, std::string_view(folder).size() + 1);
    }
}

/// Reads the debug information of the running program, and remembers each answer.
class Symbols {
public:
    Symbols() {
        if (!session_) return;
        dwfl_linux_proc_report(session_.get(), getpid());
        dwfl_report_end(session_.get(), nullptr, nullptr);
    }

    StackFrame At(Dwarf_Addr address) {
        const std::scoped_lock lock(mutex_);
        const auto [known, isNew] = frames_.try_emplace(address);
        if (isNew) known->second = LookUp(address);
        return known->second;
    }

private:
    struct CodeRange {
        Dwarf_Addr begin;
        Dwarf_Addr end;
        Dwarf_Die* unit;
    };

    /// Only what is in the files themselves: the usual search may go out to a server.
    static int FindNoSeparateFile(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word,
                                  char**) {
        return -1;
    }

    StackFrame LookUp(Dwarf_Addr address) {
        StackFrame frame;
        Dwfl_Module* module = dwfl_addrmodule(session_.get(), address);
        if (!module) return frame;
        if (const char* symbol = dwfl_module_addrname(module, address)) {
            const std::string name = QualifiedName(Demangle(symbol));
            const std::size_t scope = name.rfind("::");
            if (scope != std::string::npos) frame.className = name.substr(0, scope);
            frame.methodName = scope == std::string::npos ? name : name.substr(scope + 2);
        }
        Dwarf_Addr bias = 0;
        if (!dwfl_module_getdwarf(module, &bias)) return frame;
        const std::vector<CodeRange>& ranges = RangesOf(module);
        const auto after = std::ranges::upper_bound(ranges, address - bias, {}, &CodeRange::begin);
        if (after != ranges.begin() && address - bias < after[-1].end) {
            ReadSourceLine(*after[-1].unit, address - bias, frame);
        }
        return frame;
    }

    /// Clang writes no index from addresses to compilation units, so one is made here.
    const std::vector<CodeRange>& RangesOf(Dwfl_Module* module) {
        const auto [known, isNew] = ranges_.try_emplace(module);
        std::vector<CodeRange>& ranges = known->second;
        if (!isNew) return ranges;
        Dwarf_Addr bias = 0;
        for (Dwarf_Die* unit = nullptr; (unit = dwfl_module_nextcu(module, unit, &bias));) {
            CodeRange range{.unit = unit};
            Dwarf_Addr base = 0;
            for (std::ptrdiff_t at = 0; (at = dwarf_ranges(unit, at, &base, &range.begin, &range.end)) > 0;) {
                // Code that the linker dropped is at 0.
                if (range.begin != 0) ranges.push_back(range);
            }
        }
        std::ranges::sort(ranges, {}, &CodeRange::begin);
        return ranges;
    }

    const Dwfl_Callbacks callbacks_{.find_elf = dwfl_linux_proc_find_elf, .find_debuginfo = FindNoSeparateFile};
    const std::unique_ptr<Dwfl, decltype(&dwfl_end)> session_{dwfl_begin(&callbacks_), &dwfl_end};
    std::mutex mutex_;
    std::map<Dwarf_Addr, StackFrame> frames_;
    std::map<Dwfl_Module*, std::vector<CodeRange>> ranges_;
};

}  // namespace

[[gnu::noinline]] StackTrace StackTrace::Capture() {
    std::array<void*, kMostFrames> addresses;
    const auto end = addresses.begin() + backtrace(addresses.data(), kMostFrames);
    // The sanitizers put a frame of their own before this function's.
    const auto caller = std::find(addresses.begin(), end, __builtin_return_address(0));
    StackTrace trace;
    trace.addresses_.assign(caller != end ? caller : addresses.begin(), end);
    return trace;
}

std::vector<StackFrame> StackTrace::Frames() const {
    static Symbols symbols;
    std::vector<StackFrame> frames;
    // A return address lies just after its call, and may be on the next line.
    for (void* address : addresses_) frames.push_back(symbols.At(reinterpret_cast<Dwarf_Addr>(address) - 1));
    return frames;
}

}  // namespace Platform
