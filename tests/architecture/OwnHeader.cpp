// SPDX-License-Identifier: GPL-3.0-or-later
// A header of the library the probe links, named by the build, which any of its users may include.
#include MIRVANE_PROBE_HEADER
