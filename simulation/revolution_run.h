#pragma once

// One revolution of the star, one simulated day per step, starting at periapsis.
// Between steps the run lets the window dispatch events, and waits while paused;
// it returns after 16.052 simulated years or once a stop has been requested.
void RunRevolution();
