"""render: the picture krt2910ctl's render draws, as PNG bytes."""

import struct

import pytest

import krt2910
from conftest import glyph, run_ctl, write_font, write_screen

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(png):
    assert png.startswith(PNG_SIGNATURE)
    return struct.unpack(">II", png[16:24])


def ctl_render(out, *arguments):
    status, told = run_ctl("render", *arguments, "--out", out)
    assert status == 0, told
    return out.read_bytes()


@pytest.fixture
def screen(tmp_path):
    write_font(tmp_path / "font.kcm", {0x41: glyph(0x41), 0x42: [0xAA] * 54})
    return write_screen(tmp_path / "screen.kdm", {0: (0x41, 0), 31: (0x42, 16), 62: (0x41, 64)})


@pytest.mark.parametrize("scale", [1, 3])
def test_the_picture_is_krt2910ctls(tmp_path, screen, scale):
    png = krt2910.render(screen, scale=scale)
    assert png == ctl_render(tmp_path / "ctl.png", screen, "--scale", scale)
    width, height = png_size(png)
    assert (width, height) == tuple(scale * n for n in png_size(krt2910.render(screen)))


def test_a_given_font_takes_the_place_of_the_named_one(tmp_path, screen):
    other = write_font(tmp_path / "other.kcm", {0x41: [0x00] * 54})
    png = krt2910.render(str(screen), font=str(other))
    assert png == ctl_render(tmp_path / "ctl.png", screen, "--font", other)
    assert png != krt2910.render(screen)


def test_a_screen_naming_the_default_font_finds_it_as_krt2910ctl_does(tmp_path, monkeypatch):
    screen = write_screen(tmp_path / "screen.kdm", {0: (0x41, 0)}, font="defaultCM.kcm")
    monkeypatch.chdir(tmp_path)
    assert krt2910.render(screen) == ctl_render(tmp_path / "ctl.png", screen)


@pytest.mark.parametrize("scale", [0, 9])
def test_a_scale_out_of_range_is_a_value_error(screen, scale):
    with pytest.raises(ValueError, match="scale must be a whole number from 1 to 8"):
        krt2910.render(screen, scale=scale)
