#pragma once

// Thrown from a progress hook to stop a long computation (naming, simulating, writing): the
// computation passes it on untouched, and whatever it had filled is to be thrown away.
struct CalculationCancelled {};
