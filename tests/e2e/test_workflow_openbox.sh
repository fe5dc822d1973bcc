#!/usr/bin/env bash
# The whole workflow of test_workflow.sh again, under openbox: windows placed and focused by a
# reparenting window manager. Usage: test_workflow_openbox.sh path/to/vantelo   (DISPLAY set)
export VANTELO_E2E_WM=openbox
exec bash "$(dirname "$0")/test_workflow.sh" "$@"
