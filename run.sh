#!/usr/bin/env bash
# Installs what building and running need, if missing, builds the program in build/
# (warnings are not errors here; ./test.sh builds in folders of its own) and starts it.
#   ./run.sh --web [port]   builds the browser edition into build-web/www and serves it
#                           on 127.0.0.1 instead
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
    port="${2:-8000}"
    ./scripts/install-dependencies.sh --web
    ./scripts/build-web.sh build-web/www
    echo "Orvani in the browser: http://127.0.0.1:$port/ (Ctrl+C ends it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/www
fi
./scripts/install-dependencies.sh
ORVANI_TARGET=orvani ./scripts/build.sh build
exec ./build/orvani "$@"
