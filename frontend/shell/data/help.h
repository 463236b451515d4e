#pragma once
// Context help: each window's topic is the help.db row (alias pxwsystem) keyed by the window's
// component name, found without regard to case. Its HelpBook and HelpTopic, joined, name an HTML page
// (with an optional "#anchor") of the collection's help folder, "Help" in the pxwsystem folder.

#include <optional>
#include <string>

namespace shell {

struct HelpTopic {
  std::string formName, book, topic, title;
};

// The window's row; nothing when help.db has none.
std::optional<HelpTopic> FindHelpTopic(const std::string& formName);
std::string HelpFolder();
// The page's full path and its anchor; nothing when the address is empty or leads outside the help
// folder (an absolute path, "..", a backslash), so a row can only open a page of the folder.
struct HelpPage {
  std::string path, anchor;
};
std::optional<HelpPage> HelpTopicPage(const HelpTopic& topic);

}  // namespace shell
