// SPDX-License-Identifier: GPL-3.0-or-later
// One header, named by the build, as a library that links the probe's target would include it.
#include MIRVANE_PROBE_HEADER
