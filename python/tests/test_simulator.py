"""Simulator: the installed simulator program on a port of its own, until closed."""

import os

import pytest

import krt2910


def test_the_simulator_answers_on_its_port_until_closed():
    simulator = krt2910.Simulator()
    with krt2910.Kit(simulator.port) as kit:
        assert kit.read(0xA0) == 0x02
    simulator.close()
    simulator.close()
    assert not os.path.exists(simulator.port)


def test_a_paced_simulator_carries_the_frames_the_same(tmp_path):
    with krt2910.Simulator(pace=True) as simulator, krt2910.Kit(simulator.port) as kit:
        kit.write(0x01, 0x77)
        assert kit.read(0x81) == 0x77
        assert simulator.state()["registers"][0x01] == 0x77


@pytest.mark.parametrize("program,text", [
    ("missing", "{program}: No such file or directory"),
    ("/bin/false", "/bin/false: ended with status 1 before giving its port"),
])
def test_a_simulator_that_does_not_start_is_a_kit_error(tmp_path, monkeypatch, program, text):
    program = str(tmp_path / program) if program == "missing" else program
    monkeypatch.setenv("KRT2910_KITSIM", program)
    with pytest.raises(krt2910.KitError) as raised:
        krt2910.Simulator()
    assert str(raised.value) == text.format(program=program)


def test_the_simulators_own_reason_is_told(tmp_path, monkeypatch):
    # A simulator that says why it stopped, as krt2910-kitsim does on one line.
    program = tmp_path / "kitsim"
    program.write_text("#!/bin/sh\necho 'krt2910-kitsim: no pseudo-terminal could be opened' >&2\nexit 2\n")
    program.chmod(0o755)
    monkeypatch.setenv("KRT2910_KITSIM", str(program))
    with pytest.raises(krt2910.KitError, match="^krt2910-kitsim: no pseudo-terminal could be opened$"):
        krt2910.Simulator()
