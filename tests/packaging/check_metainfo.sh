#!/usr/bin/env bash
# Validates the AppStream metainfo at the pedantic level and fails on anything said, save
# things that are known and meant: the capitals of the reverse-DNS id (the id is the one the
# desktop entry, the icon and Qt use); from an AppStream older than 1.0 such as Debian 12's,
# the <developer> tag it does not know yet, and from 1.0 on, the <developer_name> that stands
# beside it for those; and from 1.0 on, the missing home page (the project has no public
# address yet).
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
  grep -vE ': cid-contains-uppercase-letter |: unknown-tag developer$' |
  grep -vE ': developer-name-tag-deprecated$|: url-homepage-missing$')
# A warning admitted above makes appstreamcli fail too: its status counts only when it said
# nothing else.
if [[ -n $unexpected ]] || { ((status != 0)) && ! grep -qE '^[EWIP]: ' <<<"$said"; }; then
  echo "FAULT: appstreamcli validate --pedantic says more than expected:"
  echo "$unexpected"
  exit 1
fi
