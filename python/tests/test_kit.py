"""Kit against the simulator: registers, autodetection, uploads, and what a script meets."""

import _thread
import threading
import time

import pytest

import krt2910
from conftest import glyph, write_font, write_screen

VM0 = 0x00
OSD_ENABLE = 0x08


@pytest.mark.parametrize("address,values", [(0x01, [0x00, 0x5A, 0xFF]), (0x0C, [0x2D, 0x80]), (0x7F, [0x01])])
def test_a_register_reads_back_what_was_written(simulator, kit, address, values):
    for value in values:
        kit.write(address, value)
        assert simulator.state()["registers"][address] == value
        assert kit.read(address | 0x80) == value


def test_the_status_register_reads_as_the_kit_has_it(kit):
    assert kit.read(0xA0) == 0x02


def test_without_a_port_the_kit_is_found_on_the_serial_ports(ports, silent_port, simulator):
    ports(silent_port, simulator.port)
    with krt2910.Kit() as kit:
        assert kit.port == simulator.port
        kit.write(0x01, 0x33)
        assert simulator.state()["registers"][0x01] == 0x33


def test_a_closed_kit_lets_go_of_its_port(simulator):
    kit = krt2910.Kit(simulator.port)
    kit.close()
    kit.close()
    assert kit.port is None
    with pytest.raises(ValueError, match="closed"):
        kit.read(0x80)
    with krt2910.Kit(simulator.port) as again:
        assert again.read(0xA0) == 0x02


def test_a_screen_goes_to_display_memory(tmp_path, simulator, kit):
    # A hidden cell (code 0xFF) and each attribute bit: background 64, blink 32, invert 16.
    cells = {0: (0x41, 0), 1: (0xFF, 0), 2: (0x42, 64), 3: (0x43, 32), 4: (0x44, 16), 479: (0x7A, 112)}
    kit.upload_screen(write_screen(tmp_path / "screen.kdm", cells))
    state = simulator.state()
    expected = [cells.get(index, (0x20, 0)) for index in range(480)]
    assert state["codes"] == [code for code, _ in expected]
    # The chip keeps the attribute bits one place higher, as the frame carries them.
    assert state["attributes"] == [attributes << 1 for _, attributes in expected]


def test_a_font_goes_to_character_memory_with_the_osd_as_it_was(tmp_path, simulator, kit):
    kit.write(VM0, 0x48)
    font = {code: glyph(code) for code in range(256)}
    kit.upload_font(write_font(tmp_path / "font.kcm", font))
    state = simulator.state()
    assert state["glyphs"] == [font[code] for code in range(256)]
    assert state["registers"][VM0] == 0x48


@pytest.mark.parametrize("codes,sent", [
    ([0x43, 0x41, 0x41], {0x41, 0x43}),
    (range(0x10, 0x13), {0x10, 0x11, 0x12}),
    ("0x41-0x43,0x30", {0x30, 0x41, 0x42, 0x43}),
])
def test_a_font_upload_sends_only_the_chosen_glyphs(tmp_path, simulator, kit, codes, sent):
    before = simulator.state()["glyphs"]
    font = {code: glyph(code) for code in range(256)}
    kit.upload_font(write_font(tmp_path / "font.kcm", font), codes=codes)
    after = simulator.state()["glyphs"]
    assert {code for code in range(256) if after[code] != before[code]} == sent
    assert all(after[code] == font[code] for code in sent)


@pytest.mark.parametrize("call,text", [
    (lambda kit, font: kit.read(0x100), "address 256 is not from 0 to 255"),
    (lambda kit, font: kit.write(-1, 0), "address -1 is not from 0 to 255"),
    (lambda kit, font: kit.write(0x01, 0x100), "value 256 is not from 0 to 255"),
    (lambda kit, font: kit.upload_font(font, codes=[]), "codes: no glyph code given"),
    (lambda kit, font: kit.upload_font(font, codes=[0x41, 256]), "glyph code 256 is not from 0 to 255"),
    (lambda kit, font: kit.upload_font(font, codes="0x43-0x41"), "codes: '0x43-0x41' runs downwards; write it LOW-HIGH"),
])
def test_a_wrong_argument_is_a_value_error_and_sends_nothing(tmp_path, simulator, kit, call, text):
    font = write_font(tmp_path / "font.kcm", {})
    before = simulator.state()
    with pytest.raises(ValueError) as raised:
        call(kit, font)
    assert str(raised.value) == text
    assert simulator.state() == before


def wait_for(condition, what):
    deadline = time.monotonic() + 60
    while not condition():
        assert time.monotonic() < deadline, what
        time.sleep(0.01)


def test_ctrl_c_stops_a_font_upload_after_the_glyph_in_flight(tmp_path):
    # The line goes at 19200 baud, so the upload lasts; this thread waits for its first glyphs
    # while the link waits without the GIL, then interrupts it as Ctrl-C would.
    font = {code: glyph(code) for code in range(256)}
    with krt2910.Simulator(pace=True) as simulator, krt2910.Kit(simulator.port) as kit:
        kit.write(VM0, 0x48)

        def interrupt_once_glyphs_arrive():
            wait_for(lambda: simulator.state()["glyphs"][1] == font[1], "the upload started")
            _thread.interrupt_main()

        interrupter = threading.Thread(target=interrupt_once_glyphs_arrive)
        interrupter.start()
        try:
            with pytest.raises(KeyboardInterrupt):
                kit.upload_font(write_font(tmp_path / "font.kcm", font))
        finally:
            interrupter.join()
        state = simulator.state()
        assert state["registers"][VM0] == 0x48
        assert state["glyphs"][255] != font[255]
