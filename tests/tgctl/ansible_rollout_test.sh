#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The Ansible example against three simulated printers on the loopback: the
# first run changes two of them, the second run changes nothing.
#   ansible_rollout_test.sh PLAYBOOK BINDIR
# Exit status 77 (skipped) when ansible-playbook is not installed.
set -euo pipefail
playbook=$1
bin=$2
command -v ansible-playbook > /dev/null || { echo "ansible-playbook is not installed; skipped"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a simulator and appends its address to the printer list.
start_printer() {
    local fifo=$work/sim-$1
    mkfifo "$fifo"
    "$bin/t410-sim" --port 0 > "$fifo" 2> /dev/null &
    pids+=($!)
    local line
    exec 3< "$fifo"
    read -r -t 10 -u 3 line || { echo "simulator $1 did not start"; exit 1; }
    exec 3<&-
    echo "${line#listening on }" >> "$work/printers.txt"
}
for i in 1 2 3; do start_printer "$i"; done
first=$(head -n 1 "$work/printers.txt")
"$bin/tgctl" set "$first" thermalDensity=4 cutterMode=1 > /dev/null
"$bin/tgctl" save "$first" "$work/site.dat" > /dev/null

export ANSIBLE_LOCAL_TEMP=$work/ansible-tmp ANSIBLE_HOME=$work/ansible-home ANSIBLE_NOCOLOR=1
export ANSIBLE_RETRY_FILES_ENABLED=0 ANSIBLE_PYTHON_INTERPRETER=auto_silent
run_playbook() {
    ansible-playbook -i localhost, -c local "$playbook" -e "tgctl=$bin/tgctl" \
        -e "settings_file=$work/site.dat" -e "printer_list=$work/printers.txt" -e "report_dir=$work" -e jobs=2
}

out=$(run_playbook) || { echo "$out"; echo "first run failed"; exit 1; }
echo "$out" | grep -Eq 'localhost *: ok=2 +changed=1 +unreachable=0 +failed=0' || { echo "$out"; echo "first run: expected one change"; exit 1; }
grep -q '"verified":2,"unchanged":1' "$work/tgctl-rollout.json" || { cat "$work/tgctl-rollout.json"; exit 1; }
for printer in $(cat "$work/printers.txt"); do
    [ "$("$bin/tgctl" get "$printer" thermalDensity)" = "thermalDensity=4" ] || { echo "$printer not set"; exit 1; }
done

out=$(run_playbook) || { echo "$out"; echo "second run failed"; exit 1; }
echo "$out" | grep -Eq 'localhost *: ok=1 +changed=0 +unreachable=0 +failed=0 +skipped=1' || { echo "$out"; echo "second run: expected no change"; exit 1; }
echo "Ansible example: first run changed the printers, second run changed nothing"
