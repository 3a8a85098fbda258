#pragma once
// The events a window, a control or a menu item delivers to the program's handlers: what a control
// fires and what the toolkit registers handlers for. Apart from the toolkit's public face, so that
// a kind of control needs nothing of the toolkit to name what it fires.
namespace forms {

// Close: the window's control box was clicked; its handler runs first, then the window is
// hidden (closing by the control box never does more than hide it).
enum class Event { Load, Click, DblClick, Change, Close };

}  // namespace forms
