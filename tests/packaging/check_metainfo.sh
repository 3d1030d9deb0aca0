#!/usr/bin/env bash
# Validates the AppStream metainfo at the pedantic level and fails on anything said, save two
# things that are known and meant: the capitals of the reverse-DNS id (the id is the one the
# desktop entry, the icon and Qt use), and, from an AppStream older than 1.0 such as Debian 12's,
# the <developer> tag it does not know yet (developer_name stands beside it for those).
# Usage: check_metainfo.sh FILE
set -uo pipefail
if ! command -v appstreamcli >/dev/null; then
  echo "SKIPPED: appstreamcli (appstream) is not installed"
  exit 0
fi
said=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
status=$?
echo "$said"
unexpected=$(grep -E '^[EWIP]: ' <<<"$said" |
  grep -vE ': cid-contains-uppercase-letter |: unknown-tag developer$')
if ((status != 0)) || [[ -n $unexpected ]]; then
  echo "FAULT: appstreamcli validate --pedantic says more than expected:"
  echo "$unexpected"
  exit 1
fi
