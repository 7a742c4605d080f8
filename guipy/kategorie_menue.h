// The category menus: a tree of the slash-separated category paths, turned into menu-bar entries.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;

namespace veltrino {

// One node of the category tree. std::map keeps the children in byte order of their UTF-8
// segments, which is code-point order.
struct KategorieKnoten {
  std::map<std::string, KategorieKnoten> kinder;
  std::optional<std::string> kategorie;  // the path that ends exactly here
};

// Menu levels at most: deeper segments stay in the title of the last level ("a/b" as one title), so
// that a hostile path of thousands of segments builds neither thousands of menus nor a deep tree.
inline constexpr std::size_t MAX_MENUEBENEN = 12;

// Splits every path at each "/" (no trimming; empty segments count), at most MAX_MENUEBENEN
// levels, and hangs it into the tree.
KategorieKnoten kategorie_baum(const std::vector<std::string>& pfade);

using KategorieZeigen = std::function<void(const std::string&)>;

// Adds the entries for the children of `knoten`: a leaf category becomes a command, every other
// child a cascade holding "Übersicht" (when the child has a category of its own) and its children.
// Built level by level with a list of its own, not by recursion.
void menu_rekursiv(QMenuBar* leiste, const KategorieKnoten& knoten, const KategorieZeigen& zeigen);
void menu_rekursiv(QMenu* menue, const KategorieKnoten& knoten, const KategorieZeigen& zeigen);

}  // namespace veltrino
