#pragma once

// Makes every ReadOnlyField known to screen readers as a read-only text field whose text
// can be read, like a read-only line editor's.
void InstallReadOnlyFieldAccessibility();
