#pragma once

// Keeps every floor's QML module in the program. Each static library registers its types from a
// generated file that no code names, so the linker would drop it; naming the registrations here
// keeps them all. Call it before the first QML engine is made.
void keepQmlModules();
