// tintwell: the command-line face of the colour-science library.
#include <CLI/CLI.hpp>
#include <iostream>

#include "commands.h"
#include "common.h"

namespace {

// "tintwell plot chromaticity" for the subcommand that ran.
std::string command_path(const CLI::App& app) {
  std::string path = app.get_name();
  const CLI::App* a = &app;
  while (true) {
    const auto subs = a->get_subcommands();
    if (subs.empty()) break;
    a = subs.front();
    path += " " + a->get_name();
  }
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Colorimetric arithmetic on CIE XYZ colours with the tintwell library.", "tintwell"};
  app.set_version_flag("--version", "tintwell " TINTWELL_TOOL_VERSION);
  app.require_subcommand(1);
  app.footer(
      "Values are given as arguments or, when there are none, as rows on standard input "
      "(one colour a line, comma or space separated).\n"
      "Exit status: 0 success, 1 a library failure (named, e.g. COLOUR_E_ZERO_DIVIDE), "
      "2 a usage error.\n\n"
      "Example:\n  tintwell convert xyz lab 0.4124 0.2126 0.0193\n"
      "  tintwell SUBCOMMAND --help");
  tool::add_demo(app);
  tool::add_convert(app);
  tool::add_judd_vos(app);
  tool::add_ciecam02(app);
  tool::add_delta_e(app);
  tool::add_temperature(app);
  tool::add_cct(app);
  tool::add_matrix(app);
  tool::add_curve(app);
  tool::add_standards(app);
  tool::add_plot(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    const std::string path = command_path(app);
    std::cerr << path << ": " << e.what() << "\nRun '" << path << " --help' for more.\n";
    return 2;
  } catch (const tool::UsageError& e) {
    std::cerr << command_path(app) << ": " << e.what() << '\n';
    return 2;
  } catch (const tool::LibraryError& e) {
    std::cerr << command_path(app) << ": " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << command_path(app) << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
