"""Fixtures of the module's tests: the simulator, a line where nothing answers, krt2910ctl, and
screens and fonts written into the test's own folder. krt2910ctl is KRT2910CTL when set, else the
one on PATH; the simulator is found as the module finds it."""

import os
import shutil
import subprocess

import pytest

import krt2910

# Replies that come are never late on a busy machine: ten times the kit's limit.
os.environ.setdefault("KRT2910_REPLY_DEADLINE_MS", "1000")

GLYPH_SIZE = 54
LINES_PER_GLYPH = 64
TRANSPARENT = 0x55
CELLS = {"PAL": 480, "NTSC": 390}


def write_font(path, glyphs):
    """A .kcm font: the given glyphs (code -> 54 bytes), every other one transparent."""
    lines = ["KRT2910"]
    for code in range(256):
        data = glyphs.get(code, [TRANSPARENT] * GLYPH_SIZE)
        lines += [f"{byte:08b}" for byte in data]
        lines += ["01010101"] * (LINES_PER_GLYPH - GLYPH_SIZE)
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode())
    return path


def write_screen(path, cells, font="font.kcm", standard="PAL"):
    """A .kdm screen: the given cells (index -> (code, attribute bits)), every other one a blank."""
    lines = ["KRT2910", standard, font]
    for index in range(CELLS[standard]):
        code, attributes = cells.get(index, (0x20, 0))
        lines += [str(code), str(attributes)]
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode())
    return path


def glyph(seed):
    """54 bytes that differ from glyph to glyph."""
    return [(seed * 7 + k * 13) & 0xFF for k in range(GLYPH_SIZE)]


@pytest.fixture
def simulator():
    with krt2910.Simulator() as simulator:
        yield simulator


@pytest.fixture
def kit(simulator):
    with krt2910.Kit(simulator.port) as kit:
        yield kit


@pytest.fixture
def silent_port():
    """A pseudo-terminal where nothing answers."""
    listener, port = os.openpty()
    name = os.ttyname(port)
    os.close(port)
    yield name
    os.close(listener)


@pytest.fixture
def ports(tmp_path, monkeypatch):
    """The serial ports are only those named in KRT2910_PORTS: set_ports(name, ...)."""
    (tmp_path / "sys" / "class" / "tty").mkdir(parents=True)
    (tmp_path / "dev").mkdir()
    monkeypatch.setenv("KRT2910_SYSFS_ROOT", str(tmp_path / "sys"))
    monkeypatch.setenv("KRT2910_DEVICE_FOLDER", str(tmp_path / "dev"))

    def set_ports(*names):
        monkeypatch.setenv("KRT2910_PORTS", ":".join(names))

    set_ports()
    return set_ports


def run_ctl(*arguments):
    """krt2910ctl run with the arguments: its exit status and standard error."""
    program = os.environ.get("KRT2910CTL") or shutil.which("krt2910ctl")
    result = subprocess.run([program, *map(str, arguments)], stdin=subprocess.DEVNULL,
                            capture_output=True, check=False)
    return result.returncode, os.fsdecode(result.stderr)


def ctl_lines(*arguments):
    """What krt2910ctl tells of its failure with the arguments, without its name before each line."""
    status, told = run_ctl(*arguments)
    assert status != 0, told
    prefix = "krt2910ctl: "
    lines = told.rstrip("\n").split("\n")
    assert all(line.startswith(prefix) for line in lines), told
    return "\n".join(line[len(prefix):] for line in lines)
