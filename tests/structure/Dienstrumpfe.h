#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a service answers comes from the model's records and the subsystem's own state, never
// from a control of its pages: a value the planner typed is in the model once the page wrote it
// there, and a control's text or tick may be another circuit's, half typed, or a result kept as
// display. A service method (a method of an editor subsystem that overrides a pure virtual method
// of a class in an editor/<folder>/…Dienst.h) may still show things: it may set its controls.
namespace dienstrumpfe {

// A control read in the body of a service method.
struct Befund {
    std::string datei;         // relative to the root
    int zeile = 0;
    std::string methode;       // the body it stands in: "THeizkreisSeite::IstFBH"
    std::string steuerelement; // the control member, or the helper handing controls out
    std::string dienst;        // the service method whose body it is or that calls it (maybe through others)
};

// Every read of a control in the bodies of the service methods of the tree, and in the bodies of
// the methods of the same class they call (by the method's own name, transitively). A control is a member
// of the implementing class declared as a widget that shows or takes a value (line edits, lists,
// boxes, radio buttons, labels, text fields, spin boxes, grids), a method of the class that hands
// such widgets out (its return type names one), and a local name bound to one of these (a loop
// over them, "auto x = Helfer();"). It is read where the body calls a method on it that sets
// nothing (set…, show, hide, clear and the like set), hands it to a function that is no set…,
// compares or returns it. Comments and string contents do not count.
std::vector<Befund> pruefe(const std::filesystem::path& wurzel);

} // namespace dienstrumpfe
