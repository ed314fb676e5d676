"""Writes the medians of the benchmark results (Google Benchmark JSON files) with their goals
into the table between the benchmark markers of README.md.

    readme_table.py README MACHINE REPETITIONS RESULT.json...
"""
import json
import sys

BEGIN = "<!-- benchmark table: written by bench/run -->"
END = "<!-- end of the benchmark table -->"

# Benchmark, what it measures, and its goal: a time in seconds or, with a counter, the limit of
# that counter in the counter's unit.
GOALS = [
    ("BM_CalculateDefaultCase", "Calculate, default case", 0.3e-6, None),
    ("BM_CalculateGeneratedWall", "Calculate, one of 600 generated walls", 0.3e-6, None),
    ("BM_SheetTextDefaultCase", "clipboard text, default case", 10e-6, None),
    ("BM_SheetTextGeneratedWall", "clipboard text, one of 600 generated walls", None, None),
    ("BM_BuildCaseTable", "case overview of 50 walls", None, None),
    ("BM_WriteCsvAndJson", "case overview of 50 walls as CSV and JSON", None, None),
    ("BM_DrawSheetFullImage", "DrawSheet, 1000 x 2500 image at 96 dpi", 2e-3, None),
    ("BM_RepaintWindowView", "repaint of the view of the 1150 x 900 window", 1e-3, None),
    ("BM_OpenDocumentOf10000Cases", "open a document of 10,000 cases", 20e-3, None),
    ("BM_SaveDocumentOf10000Cases", "save a document of 10,000 cases", 20e-3, None),
    ("BM_CliPdfOf100MarkedCases", "tarvo-cli pdf of 100 marked cases", 1.0, None),
    ("BM_DesktopStartToFirstPaint", "desktop start to first painted window", 0.3, None),
    ("BM_DesktopHolding10000Cases", "desktop holding 10,000 cases: resident MB", 150,
     ("resident_MB", "MB")),
    ("BM_AutoDesignWall35Seismic", "automatic design, 3.5 m wall, both seismic levels, default grid",
     1.0, None),
    ("BM_AutoDesignWall20", "automatic design, 2 m wall, default grid", 1.0, None),
    ("BM_StartOfTrue", "start of `true`, the floor of a program's start", None, None),
    ("BM_CliVersion", "tarvo-cli --version", None, None),
    ("BM_CliSheetOfOneCase", "tarvo-cli sheet of a file of one case", None, None),
    ("BM_CliSheetOf300Documents", "tarvo-cli sheet of 300 files in one call", None, None),
    ("BM_CliTableCsvOf100000Cases", "tarvo-cli table --format csv of 100,000 cases", None, None),
    ("BM_CliTableCsvOf100000Cases", "the same: processor time per case (user and system)", 10,
     ("processor_us_per_case", "µs")),
    ("BM_CliTableCsvOf100000Cases", "the same: peak resident memory", None, ("peak_MB", "MB")),
    ("BM_CliResaveOf100000Cases", "tarvo-cli resave of the same 100,000 cases", None, None),
    ("BM_CliResaveOf100000Cases", "the same: peak resident memory", None, ("peak_MB", "MB")),
]


def real(name):
    return lambda found: found[name]["real"]


def counter(name, key):
    return lambda found: found[name]["counters"][key]


# Goals stated against another measurement of the same run: what, the measured value, what it
# is held against, and the largest ratio allowed.
RATIOS = [
    ("`BM_CliVersion` / `BM_StartOfTrue`", "tarvo-cli --version against the start of `true`",
     real("BM_CliVersion"), real("BM_StartOfTrue"), 2),
    ("`BM_CliSheetOfOneCase` / `BM_StartOfTrue`", "sheet of one case against the start of `true`",
     real("BM_CliSheetOfOneCase"), real("BM_StartOfTrue"), 2),
    ("`BM_CliSheetOf300Documents` / (`BM_CliVersion` + 300 `BM_SheetTextGeneratedWall`)",
     "300 files in one call against one start and 300 sheets in-process",
     real("BM_CliSheetOf300Documents"),
     lambda found: found["BM_CliVersion"]["real"]
     + 300 * found["BM_SheetTextGeneratedWall"]["real"], 2),
    ("`BM_CliTableCsvOf100000Cases` / `BM_CliResaveOf100000Cases`",
     "peak memory of the table against the resave of the same file",
     counter("BM_CliTableCsvOf100000Cases", "peak_MB"),
     counter("BM_CliResaveOf100000Cases", "peak_MB"), 1.2),
]

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def seconds_text(value, digits=3):
    """A time in the largest unit that keeps it at 1 or more, to the given significant digits."""
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if value >= scale or unit == "ns":
            rounded = float(f"{value / scale:.{digits}g}")
            return f"{rounded:g} {unit}"
    return str(value)


def medians(paths):
    found = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("aggregate_name") != "median":
                    continue
                name = b["run_name"].split("/")[0]
                scale = UNITS[b["time_unit"]]
                manual = "manual_time" in b["run_name"]
                found[name] = {
                    "real": b["real_time"] * scale,
                    "cpu": None if manual else b["cpu_time"] * scale,
                    "counters": b,
                }
    return found


def table(machine, repetitions, found):
    rows = [
        BEGIN,
        "",
        f"Medians of {repetitions} repetitions on {machine}.",
        "The processor time is the benchmark's own; on a machine busy with other work the real",
        "time also holds the waits for a core. The programs started as new processes are timed",
        "in real time only.",
        "",
        "| benchmark | what | median (real) | median (processor) | goal | met (real) | met (processor) |",
        "|---|---|---|---|---|---|---|",
    ]
    for name, what, goal, counter in GOALS:
        if name not in found:
            continue
        m = found[name]
        met_cpu = "—"
        if counter is None:
            value = seconds_text(m["real"])
            cpu = seconds_text(m["cpu"]) if m["cpu"] is not None else "—"
            goal_text = f"under {seconds_text(goal, 2)}" if goal is not None else "—"
            met = "—" if goal is None else ("yes" if m["real"] < goal else "no")
            if goal is not None and m["cpu"] is not None:
                met_cpu = "yes" if m["cpu"] < goal else "no"
        else:
            key, unit = counter
            amount = m["counters"][key]
            value = f"{amount:.3g} {unit}" if unit != "MB" else f"{amount:.1f} MB"
            cpu = "—"
            goal_text = f"under {goal} {unit}" if goal is not None else "—"
            met = "—" if goal is None else ("yes" if amount < goal else "no")
        rows.append(f"| `{name}` | {what} | {value} | {cpu} | {goal_text} | {met} | {met_cpu} |")
    for label, what, measured, against, limit in RATIOS:
        try:
            ratio = measured(found) / against(found)
        except KeyError:
            continue
        met = "yes" if ratio < limit else "no"
        rows.append(f"| {label} | {what} | {ratio:.2f} × | — | under {limit} × | {met} | — |")
    rows += ["", END]
    return "\n".join(rows)


def main():
    readme, machine, repetitions, *paths = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        sys.exit(f"{readme}: the benchmark table markers are missing")
    text = text[:start] + table(machine, repetitions, medians(paths)) + text[end + len(END):]
    with open(readme, "w", encoding="utf-8") as f:
        f.write(text)


main()
