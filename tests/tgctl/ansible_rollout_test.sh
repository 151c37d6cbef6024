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

# shellcheck source=tools/lib/scratch.sh
source "$(dirname "$0")/../../tools/lib/scratch.sh"
scratch_folder tg-ansible
for i in 1 2 3; do
    start_simulator "sim-$i" "$bin/t410-sim"
    echo "$sim_address" >> "$work/printers.txt"
done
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
