#pragma once

// Makes every Edit known to screen readers as a read-only text field whose text can be
// read, like a line editor's.
void InstallEditAccessibility();
