#!/usr/bin/env bash
# Prepares a CUPS scheduler with a PDF printer for the printing tests: installs CUPS and the
# cups-pdf virtual printer, starts the scheduler when it is not running (directly, as CI has
# no service manager), adds the queue NamotixPDF, makes it the default printer and prints a
# probe page to find the folder where the queue writes its PDF files.
#
# Safe to run again: what is already in place is left as it is. Runs as root or through sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

QUEUE=NamotixPDF

ensure_packages cups cups-bsd printer-driver-cups-pdf poppler-utils

scheduler_running() {
    lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

if ! scheduler_running; then
    echo "Starting the CUPS scheduler"
    as_root mkdir -p /run/cups
    as_root cupsd
    for _ in $(seq 1 60); do
        scheduler_running && break
        sleep 0.5
    done
    if ! scheduler_running; then
        echo "The CUPS scheduler did not start" >&2
        exit 1
    fi
fi

if ! lpstat -v "$QUEUE" >/dev/null 2>&1; then
    driver="$(lpinfo -m 2>/dev/null | awk '{print $1}' | grep -i 'CUPS-PDF_noopt' | head -n 1 || true)"
    if [ -z "$driver" ]; then
        driver="$(lpinfo -m 2>/dev/null | awk '{print $1}' | grep -i 'cups-pdf' | head -n 1 || true)"
    fi
    if [ -z "$driver" ]; then
        echo "No cups-pdf driver among the CUPS drivers (lpinfo -m)" >&2
        exit 1
    fi
    echo "Adding the printer $QUEUE (driver $driver)"
    as_root lpadmin -p "$QUEUE" -E -v cups-pdf:/ -m "$driver" -o printer-is-shared=false
fi
# CUPS turns the program's PDF into PostScript for cups-pdf. Its default converter there
# (Ghostscript) keeps every glyph's look but not its text, so the PDF that comes out reads
# as symbols in pdftotext; the cairo converter keeps the text of the Western letters.
if ! lpoptions -p "$QUEUE" 2>/dev/null | grep -q 'pdftops-renderer=pdftocairo'; then
    as_root lpadmin -p "$QUEUE" -o pdftops-renderer-default=pdftocairo
fi
as_root cupsenable "$QUEUE"
as_root cupsaccept "$QUEUE"
if [ "$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')" != "$QUEUE" ]; then
    as_root lpadmin -d "$QUEUE"
fi

# cups-pdf names its file after the job title; a probe job shows where the files go.
probe="namotixprobe$$"
user_home="$(getent passwd "$(id -un)" | cut -d: -f6)"
candidates=("$user_home/PDF" "${HOME:-$user_home}/PDF" /var/spool/cups-pdf/ANONYMOUS)
if [ -r /etc/cups/cups-pdf.conf ]; then
    for key in Out AnonDirName; do
        value="$(sed -n "s/^[[:space:]]*$key[[:space:]]\\+//p" /etc/cups/cups-pdf.conf | tail -n 1)"
        if [ -n "$value" ]; then
            value="${value//\$\{HOME\}/$user_home}"
            value="${value//\$\{USER\}/$(id -un)}"
            candidates=("$value" "${candidates[@]}")
        fi
    done
fi
echo "Namotix printer probe" | lp -d "$QUEUE" -t "$probe" >/dev/null
found=""
for _ in $(seq 1 120); do
    for folder in "${candidates[@]}"; do
        match="$(ls -1 "$folder" 2>/dev/null | grep -F "$probe" | head -n 1 || true)"
        if [ -n "$match" ]; then
            found="$folder/$match"
            break 2
        fi
    done
    sleep 0.5
done
if [ -z "$found" ]; then
    echo "The probe page printed on $QUEUE did not appear in: ${candidates[*]}" >&2
    exit 1
fi
as_root rm -f "$found"
echo "Default printer: $QUEUE; cups-pdf writes its PDF files into $(dirname "$found")"
