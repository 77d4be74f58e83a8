"""Every failure is a KitError, an OSError whose text is krt2910ctl's for the same failure."""

import types

import pytest

import krt2910
from conftest import ctl_lines, glyph, write_font, write_screen


@pytest.fixture
def setting(tmp_path, ports, silent_port, simulator):
    plain = tmp_path / "plain"
    plain.write_bytes(b"not a port\n")
    return types.SimpleNamespace(
        tmp=tmp_path, ports=ports, silent=silent_port, simulator=simulator, plain=plain,
        screen=write_screen(tmp_path / "screen.kdm", {0: (0x41, 0)}),
        font=write_font(tmp_path / "font.kcm", {0x41: glyph(0x41)}),
        out=tmp_path / "out.png")


def port_in_use(s):
    s.holder = krt2910.Kit(s.simulator.port)
    return lambda: krt2910.Kit(s.simulator.port), ["--port", s.simulator.port, "read", "0x80"]


def no_ports(s):
    return lambda: krt2910.Kit(), ["read", "0x80"]


def no_port_opens(s):
    s.ports(str(s.plain), str(s.tmp / "missing"))
    return lambda: krt2910.Kit(), ["read", "0x80"]


def no_kit_answers(s):
    s.ports(s.silent)
    return lambda: krt2910.Kit(), ["read", "0x80"]


# Each case gives the failing call and krt2910ctl's arguments for the same failure.
CASES = {
    "missing port": lambda s: (lambda: krt2910.Kit(s.tmp / "missing"), ["--port", s.tmp / "missing", "read", "0x80"]),
    "no serial port": lambda s: (lambda: krt2910.Kit(s.plain), ["--port", s.plain, "read", "0x80"]),
    "port in use": port_in_use,
    "no ports": no_ports,
    "no port opens": no_port_opens,
    "no kit answers": no_kit_answers,
    "unanswered read": lambda s: (lambda: krt2910.Kit(s.silent).read(0x80), ["--port", s.silent, "read", "0x80"]),
    "unanswered write": lambda s: (lambda: krt2910.Kit(s.silent).write(0x01, 0x02),
                                   ["--port", s.silent, "write", "0x01", "0x02"]),
    "unanswered screen": lambda s: (lambda: krt2910.Kit(s.silent).upload_screen(s.screen),
                                    ["--port", s.silent, "upload-display", s.screen]),
    "unanswered font": lambda s: (lambda: krt2910.Kit(s.silent).upload_font(s.font),
                                  ["--port", s.silent, "upload-font", s.font]),
    "missing screen": lambda s: (lambda: krt2910.Kit(s.simulator.port).upload_screen(s.tmp / "none.kdm"),
                                 ["--port", s.silent, "upload-display", s.tmp / "none.kdm"]),
    "screen that is a folder": lambda s: (lambda: krt2910.Kit(s.simulator.port).upload_screen(s.tmp),
                                          ["--port", s.silent, "upload-display", s.tmp]),
    "font that is a screen": lambda s: (lambda: krt2910.Kit(s.simulator.port).upload_font(s.screen),
                                        ["--port", s.silent, "upload-font", s.screen]),
    "render of a missing screen": lambda s: (lambda: krt2910.render(s.tmp / "none.kdm"),
                                             ["render", s.tmp / "none.kdm", "--out", s.out]),
    "render with a missing font": lambda s: (lambda: krt2910.render(s.screen, font=s.tmp / "none.kcm"),
                                             ["render", s.screen, "--font", s.tmp / "none.kcm", "--out", s.out]),
    "render of a font": lambda s: (lambda: krt2910.render(s.font), ["render", s.font, "--out", s.out]),
}


@pytest.mark.parametrize("case", CASES)
def test_a_failure_is_a_kit_error_with_krt2910ctls_text(setting, case):
    call, arguments = CASES[case](setting)
    told = ctl_lines(*arguments)
    with pytest.raises(krt2910.KitError) as raised:
        call()
    assert isinstance(raised.value, OSError)
    assert str(raised.value) == told
    assert "\n" not in told or case == "no port opens"


def test_a_bad_file_leaves_the_chip_as_it_was(setting, kit):
    before = setting.simulator.state()
    for call in (lambda: kit.upload_screen(setting.font), lambda: kit.upload_font(setting.screen)):
        with pytest.raises(krt2910.KitError):
            call()
    assert setting.simulator.state() == before
