/*
 * Loads a template into a stage without a window and has the `TreeScreenTaker` found in it write
 * its pictures, then prints their paths. The command line chooses the template and folders, and a
 * failure is printed to stderr with a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/folders.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/scene/stage.h"
#include "overlay/snapshot/tree_screen_taker.h"
#include "platform/headless_host.h"
#include "platform/log.h"

namespace {

/// The largest picture that can be taken.
constexpr glm::ivec2 kScreenSize{1536, 2048};

void TakeSnapshots(const std::string& contentFolder, const std::string& scene, const std::string& outFolder) {
    // Comes before the scene is loaded, as the template refers to registered types.
    App::RegisterTypes();
    // Declared before the stage, which uses its host, and so destroyed after it.
    Platform::HeadlessHost headless({.size = kScreenSize, .draws = true});
    Engine::Stage stage(headless.host(), {contentFolder, App::BakedFolder()});
    stage.scene().Load(stage.content().Load(scene));
    // Gives the loaded scene one frame before the taker is looked up and run.
    stage.Frame();

    const auto* taker = stage.scene().FindComponent<VSK::DebugOverlay::TreeScreenTaker>();
    if (!taker) throw std::runtime_error(scene + " has no TreeScreenTaker");
    for (const auto& file : taker->Run(outFolder)) fmt::print("{}\n", file.string());
}

}  // namespace

int main(int argc, char** argv) {
    // The parser writes into these variables, so their values here are the defaults for options
    // left out.
    std::string contentFolder = App::DefaultContentFolder();
    std::string scene = "templates/overlay/snapshots";
    std::string outFolder;

    CLI::App parser("Takes a picture of each item of a TreeScreenTaker.", "steepwood_snapshot");
    parser.add_option("folder", outFolder, "The pictures go into the taker's assetsPath below it")->required();
    parser.add_option("--scene", scene, "The template with the taker")->capture_default_str();
    parser.add_option("--content", contentFolder, "Where the templates are read from")->check(CLI::ExistingDirectory);
    // Returns from `main` by itself after `--help` or a wrong argument, before anything is loaded.
    CLI11_PARSE(parser, argc, argv);

    try {
        TakeSnapshots(contentFolder, scene, outFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", Platform::Log::Printable(error.what()));
        return EXIT_FAILURE;
    }
}
