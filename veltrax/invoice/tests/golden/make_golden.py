#!/usr/bin/env python3
"""Writes the expected printouts of the three documents of invoice_printout_test.cpp.

Every line below is typed out field by field from the printout's layout rules (the
figures worked out by hand); this script only turns the Polish letters and the rule
character into their Mazovia bytes and ends each line with CR LF. Run it from this
directory after changing a line here; never from the program's own output.
"""

import os

MAZOVIA = {
    "ą": 0x86, "ć": 0x8D, "ę": 0x91, "ł": 0x92, "ń": 0xA4, "ó": 0xA2, "ś": 0x9E, "ź": 0xA6, "ż": 0xA7,
    "Ą": 0x8F, "Ć": 0x95, "Ę": 0x90, "Ł": 0x9C, "Ń": 0xA5, "Ó": 0xA3, "Ś": 0x98, "Ź": 0xA0, "Ż": 0xA1,
    "─": 0xC4,
}

ESC = "\x1b"
RULE = "─" * 80


def mazovia(text):
    out = bytearray()
    for ch in text:
        if ch in MAZOVIA:
            out.append(MAZOVIA[ch])
        else:
            assert ord(ch) < 0x80, ch
            out.append(ord(ch))
    return bytes(out)


def write(name, lines):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "wb") as f:
        for line in lines:
            f.write(mazovia(line) + b"\r\n")


HEADER = [
    RULE,
    "Lp. Nazwa towaru     SWW/KU     Ilość  Cena      Wart         VAT         Wart.",
    "                                sztuk  bez VAT   bez VAT    %    kwota    z VAT",
    RULE,
]
DOTS = "................................." + " " * 12 + "................................."

# ---------------------------------------------------------------------------------
# A bill on a STAR LC-20: no margin, no start bytes; thanks and interest warning on,
# sold on 24.12 (the Christmas line). Rates 100, 0, 7, 22; line 4 has the rate 12,
# which is among them no longer.
UON, UOFF = ESC + "-1", ESC + "-0"
CON, COFF = ESC + "\x0f", "\x12"
write("bill_star.prn", [
    ESC + "h1" + "RACHUNEK nr. 12/2001",
    ESC + "h0",
    "Kraków " + UON + "Data wystawienia:" + UOFF + " 28.12.2001",
    "", "", "",
    UON + "Sprzedawca:" + UOFF,
    "Firma Handlowa ŁAD s.c.",
    "ul. Długa 5, 31-147 Kraków",
    "Rach. bank.: PKO BP 10201097",
    "NIP: 677-001-22-33",
    "",
    UON + "Nabywca:" + UOFF,
    "Jan Kowalski",
    "ul. Polna 3, 30-001 Kraków",
    "Sposób zapłaty: gotówka",
    "NIP: ",
    "", "",
    UON + "Data sprzedaży:" + UOFF + " 24.12.2001",
    "",
] + HEADER + [
    # k    name (16 or condensed 27)                 code          qty      net unit       net value       rate         VAT          gross
    " 1. " + "Zeszyt A4       " + "  " + "22.22.11 " + "  " + "10   " + "    2.00" + "  " + "   20.00" + "   " + "7  " + "    1.40" + "  " + "   21.40",
    " 2. " + CON + "Papier ksero A4            " + COFF + "  " + "21.12.14." + "  " + "5    " + "   10.00" + "  " + "   50.00" + "   " + "22 " + "   11.00" + "  " + "   61.00",
    " 3. " + "Ołówek techn.1  " + "  " + "         " + "  " + "100  " + "    0.50" + "  " + "   50.00" + "   " + "zw " + "    0.00" + "  " + "   50.00",
    " 4. " + "Usługa          " + "  " + "KU 74.84 " + "  " + "1    " + "  100.00" + "  " + "  100.00" + "   " + "12 " + "   12.00" + "  " + "  112.00",
    " 5. " + "Kserokopiarka   " + "  " + "30.01.21 " + "  " + "2    " + " 6000.00" + "  " + "12000.00" + "   " + "22 " + " 2640.00" + "  " + "14640.00",
    RULE,
    " " * 40 + "Razem:  " + "12220.00" + " " * 6 + " 2664.40" + "  " + "14884.40",
    " " + " " * 39 + "W tym:   " + "  50.00" + "   zw " + "    0.00" + "  " + "   50.00",
    " " + " " * 48 + "   0.00" + " " + "   0 " + "    0.00" + "  " + "    0.00",
    " " + " " * 48 + "  20.00" + " " + "   7 " + "    1.40" + "  " + "   21.40",
    "" + " " * 48 + "12050.00" + "   22 " + " 2651.00" + "  " + "14701.00",
    " " * 40 + "─" * 40,
    "", "",
    UON + "Do zapłaty:" + UOFF + " 14884.40",
    UON + "Słownie:" + UOFF + " jeden cztery osiem osiem cztery złotych, cztery zero groszy",
    "", "",
    UON + "Dziękujemy za zakupy w naszej firmie. Zapraszamy ponownie!" + UOFF,
    "",
    UON + "Życzymy wesołych Świąt Bożego Narodzenia" + UOFF,
    UON + "Uwaga: po przekroczeniu terminu płatności będą naliczane" + UOFF,
    UON + "odsetki zgodnie z obowiązującymi przepisami." + UOFF,
    "", "", "", "", "", "",
    DOTS,
    "      Otrzymujący rachunek                         Wystawiający rachunek",
    "\x0c",
])

# ---------------------------------------------------------------------------------
# A VAT invoice on an EPSON LX-300: five blanks of margin, condensed long names (line 1
# cut to 27 characters), ten lines; thanks on, sold on 31.12 (the New Year line), no
# interest warning.
M = " " * 5
START, TITLE, BODY = ESC + "W1", ESC + "P\x12", ESC + "M\x0f"
ECON = ESC + "W0" + ESC + "\x0f"
ECOFF = ESC + "W1" + "\x12" + ESC + "M\x0f"
write("vat_invoice_epson.prn", [
    START + M + TITLE + "FAKTURA VAT nr. FV 145/2001",
    BODY,
    M + "Warszawa " + UON + "Data wystawienia:" + UOFF + " 31.12.2001",
    "", "", "",
    M + UON + "Sprzedawca:" + UOFF,
    M + "Hurtownia Komputerowa BAJT Sp. z o.o.",
    M + "al. Jerozolimskie 44, 00-024 Warszawa",
    M + "Rach. bank.: BRE Bank 11401010-12345",
    M + "NIP: 526-000-12-46",
    "",
    M + UON + "Nabywca:" + UOFF,
    M + "Biuro Rachunkowe Żak",
    M + "ul. Źródlana 7, 02-495 Warszawa",
    M + "Sposób zapłaty: przelew 14 dni, termin 14.1.2002",
    M + "NIP: 951-111-22-33",
    "", "",
    M + UON + "Data sprzedaży:" + UOFF + " 31.12.2001",
    "",
] + HEADER + [
    " 1. " + ECON + "Drukarka igłowa 9-igłowa sz" + M + ECOFF + "  " + "30.02.16 " + "  " + "1    " + " 1000.00" + "  " + " 1000.00" + "   " + "22 " + "  220.00" + "  " + " 1220.00",
    " 2. " + ECON + "Taśma barwiąca do drukarki " + M + ECOFF + "  " + "24.66.42 " + "  " + "4    " + "   25.00" + "  " + "  100.00" + "   " + "22 " + "   22.00" + "  " + "  122.00",
    " 3. " + "Kabel LPT       " + "  " + "31.30.13 " + "  " + "2    " + "   15.00" + "  " + "   30.00" + "   " + "22 " + "    6.60" + "  " + "   36.60",
    " 4. " + ECON + "Papier składanka 240       " + M + ECOFF + "  " + "21.12.14 " + "  " + "3    " + "   40.00" + "  " + "  120.00" + "   " + "7  " + "    8.40" + "  " + "  128.40",
    " 5. " + "Serwis          " + "  " + "         " + "  " + "1    " + "   80.00" + "  " + "   80.00" + "   " + "zw " + "    0.00" + "  " + "   80.00",
    " 6. " + ECON + "Dyskietki 10 szt           " + M + ECOFF + "  " + "24.65.10 " + "  " + "5    " + "   12.00" + "  " + "   60.00" + "   " + "22 " + "   13.20" + "  " + "   73.20",
    " 7. " + "Książka         " + "  " + "22.11.21 " + "  " + "2    " + "   35.00" + "  " + "   70.00" + "   " + "0  " + "    0.00" + "  " + "   70.00",
    " 8. " + "Mysz            " + "  " + "30.02.16." + "  " + "1    " + "   20.00" + "  " + "   20.00" + "   " + "22 " + "    4.40" + "  " + "   24.40",
    " 9. " + "Podkładka       " + "  " + "25.24.2  " + "  " + "3    " + "    5.00" + "  " + "   15.00" + "   " + "22 " + "    3.30" + "  " + "   18.30",
    "10. " + ECON + "Instalacja sterowników     " + M + ECOFF + "  " + "KU 72.20 " + "  " + "1    " + "  150.00" + "  " + "  150.00" + "   " + "22 " + "   33.00" + "  " + "  183.00",
    RULE,
    " " * 40 + "Razem:  " + " 1645.00" + " " * 6 + "  310.90" + "  " + " 1955.90",
    " " + " " * 39 + "W tym:   " + "  80.00" + "   zw " + "    0.00" + "  " + "   80.00",
    " " + " " * 48 + "  70.00" + " " + "   0 " + "    0.00" + "  " + "   70.00",
    " " + " " * 48 + " 120.00" + " " + "   7 " + "    8.40" + "  " + "  128.40",
    " " + " " * 48 + "1375.00" + "   22 " + "  302.50" + "  " + " 1677.50",
    " " * 40 + "─" * 40,
    "", "",
    M + UON + "Do zapłaty:" + UOFF + " 1955.90",
    M + UON + "Słownie:" + UOFF + " jeden dziewiec piec piec złotych, dziewiec zero groszy",
    "", "",
    M + UON + "Dziękujemy za zakupy w naszej firmie. Zapraszamy ponownie!" + UOFF,
    "",
    M + UON + "Szczęśliwego Nowego Roku!" + UOFF,
    "", "", "", "", "", "",
    DOTS,
    "podpis imienny osoby upoważnionej            podpis imienny osoby upoważnionej",
    "    do odbioru faktury VAT" + " " * 23 + "do wystawienia faktury VAT",
    ESC + "W0" + "\x0c",
])

# ---------------------------------------------------------------------------------
# A VAT invoice without lines and without a printer model: plain text, no control
# bytes; sold on 25.12 with the thanks off; the interest warning on.
write("invoice_without_lines.prn", [
    "FAKTURA VAT nr. 7",
    "",
    "Gdańsk " + "Data wystawienia:" + " 2.1.2002",
    "", "", "",
    "Sprzedawca:",
    "Zakład Usług Różnych",
    "ul. Morska 1, 80-001 Gdańsk",
    "Rach. bank.: -",
    "NIP: 583-000-11-22",
    "",
    "Nabywca:",
    "",
    "",
    "Sposób zapłaty: ",
    "NIP: ",
    "", "",
    "Data sprzedaży:" + " 25.12.2001",
    "",
] + HEADER + [
    RULE,
    " " * 40 + "Razem:  " + "    0.00" + " " * 6 + "    0.00" + "  " + "    0.00",
    " " + " " * 39 + "W tym:   " + "   0.00" + "   zw " + "    0.00" + "  " + "    0.00",
    " " + " " * 48 + "   0.00" + " " + "   0 " + "    0.00" + "  " + "    0.00",
    " " + " " * 48 + "   0.00" + " " + "   7 " + "    0.00" + "  " + "    0.00",
    " " + " " * 48 + "   0.00" + "   22 " + "    0.00" + "  " + "    0.00",
    " " * 40 + "─" * 40,
    "", "",
    "Do zapłaty:" + "    0.00",
    "Słownie:" + " zero złotych, zero zero groszy",
    "", "",
    "Uwaga: po przekroczeniu terminu płatności będą naliczane",
    "odsetki zgodnie z obowiązującymi przepisami.",
    "", "", "", "", "", "",
    DOTS,
    "podpis imienny osoby upoważnionej            podpis imienny osoby upoważnionej",
    "    do odbioru faktury VAT" + " " * 23 + "do wystawienia faktury VAT",
    "",
])
