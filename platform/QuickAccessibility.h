#pragma once

// Makes a screen reader meet Qt Quick items as they are: an item that is not enabled, by itself
// or through an ancestor, reads as disabled, cannot take the focus and offers no actions, and a
// change of that is announced. Everything else stays as Qt Quick has it. Installs once per
// process; later calls do nothing. Call it before the first window is made: an item that was
// already met keeps the interface it was given.
void installQuickAccessibility();
