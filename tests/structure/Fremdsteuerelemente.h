#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Who reads whose controls in the editor: a control (a widget that shows or takes a value) belongs
// to the folders of editor/ that create it (Element<T>(…, "Name"), setObjectName, a helper taking
// the name, "Name = …(\"Name\")") or declare it as a member. Another folder that reaches it reads
// a value past its owner, who may move, rename or drop it.
namespace fremdsteuerelemente {

// One reach of another folder's control.
struct Zugriff {
    std::string datei; // relative to the root
    int zeile = 0;
    std::string steuerelement;    // the control's name, or the page looked through
    std::set<std::string> eigner; // the folders that own it ("frame", "rooms", …)
    std::string wie;              // "through the shared context", "by member", "by findChild", …
};

// Every reach in the files of editor/<folder>/ of a control another folder owns: a member of the
// shared context (editor/frame/TEditorKontext.h) through the context (frm., Kontext()., a name
// declared as TEditorKontext; such a control is the frame's unless a subsystem sets it there), a
// control member only other folders declare, findChild or findChildren with a name only other
// folders give, a comparison of objectName() with such a name, and a nameless findChild on the
// window (Fenster()) or on one of the context's pages. Comments and string contents do not count;
// a member followed by "(" is a method.
std::vector<Zugriff> pruefe(const std::filesystem::path& wurzel);

} // namespace fremdsteuerelemente
