#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program alone (not its tests) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages libqt6gui6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n
build_namotix namotix
exec "$NAMOTIX_BUILD/src/app/namotix"
