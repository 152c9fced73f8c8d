#!/usr/bin/env bash
# Sourced by test.sh: when there is no display, starts a virtual one (Xvfb) for the window tests
# and stops it when the shell exits. Sound goes to SDL's dummy driver in every case.
export SDL_AUDIODRIVER=dummy
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ -s "$display_file" ]; then
    export DISPLAY=":$(tr -d '[:space:]' < "$display_file")"
  else
    echo "warning: Xvfb did not start; window tests will be skipped"
  fi
  rm -f "$display_file"
fi
