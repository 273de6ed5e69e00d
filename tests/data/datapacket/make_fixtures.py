# Makes the small stock packets and the broken ones beside this script: python3 make_fixtures.py
import os, struct, base64
os.chdir(os.path.dirname(os.path.abspath(__file__)))
def name(s):
    b = s.encode('latin-1'); return bytes([len(b)]) + b
def tw(code, width, varying=False, array=False):
    return struct.pack('<I', (code << 16) | width | (0x400000 if varying else 0) | (0x800000 if array else 0))
def prop_text(n, v):
    b = v.encode('latin-1') + b'\0'
    return name(n) + tw(9, 2, True) + struct.pack('<H', len(b)) + b
def prop_width(w):
    return name('WIDTH') + tw(2, 2) + struct.pack('<H', w)
# column: (name, code, width, varying, props-bytes list, encoder)
def u16s(s): return s.encode('utf-16-le')
def col_text(n, w): return (n, 10, 2, True, [prop_width(2*w)], lambda v: struct.pack('<H', len(u16s(v))) + u16s(v))
def col_i2(n): return (n, 1, 2, False, [], lambda v: struct.pack('<h', v))
def col_i4(n): return (n, 1, 4, False, [], lambda v: struct.pack('<i', v))
def col_r8(n): return (n, 4, 8, False, [prop_text('SUBTYPE', 'Money')], lambda v: struct.pack('<d', v))
def col_wide(n): return (n, 11, 4, True, [prop_text('SUBTYPE', 'WideText')], lambda v: struct.pack('<i', len(u16s(v))) + u16s(v))
def col_bin(n): return (n, 11, 4, True, [prop_text('SUBTYPE', 'Binary')], lambda v: struct.pack('<i', len(v)) + v)
def packet(cols, rows, props=b'\0\0', nrows=None, ncols=None):
    body = b''
    for (n, code, w, var, ps, enc) in cols:
        body += name(n) + tw(code, w, var) + b'\0\0' + struct.pack('<H', len(ps)) + b''.join(ps)
    body += props
    rowoff = 24 + len(body)
    for r in rows:
        status = 0
        marks = bytearray((len(cols) + 3) // 4)
        vals = b''
        for j, v in enumerate(r):
            if v is None: marks[j // 4] |= 1 << (2 * (j % 4))
            else: vals += cols[j][5](v)
        body += bytes([status]) + bytes(marks) + vals
    hdr = struct.pack('<IHHIHIIH', 0xBDE01996, 1, 0, 24, len(cols) if ncols is None else ncols,
                      len(rows) if nrows is None else nrows, 3, rowoff & 0xFFFF)
    return hdr + body
stock_cols = [col_text('Skupina', 60), col_i2('Typ'), col_text('Kod', 25), col_text('Nazov', 60), col_wide('Popis'),
              col_i4('WT'), col_i4('Color'), col_r8('Cena'), col_r8('CenaSD'), col_bin('Img')]
png = bytes.fromhex('89504e470d0a1a0a')
rows = [['Dosky', 1, 'D1', 'Biela', 'Biela doska', 1800, 0xF0F0F0, 12.5, 11.0, png],
        ['Hrany', 3, 'H1', 'ABS biela', None, 200, 0xF0F0F0, 1.5, 1.25, None],
        [None, -1, None, None, '+421 2 1234\r\ninfo@example.sk\r\nwww.example.sk\r\nUlica 1\r\nMesto', 0, 0, 0.0, 0.0, None]]
good = packet(stock_cols, rows)
open('small_stock.cds', 'wb').write(good)
open('truncated.cds', 'wb').write(good[:-7])
open('header_only.cds', 'wb').write(good[:20])
open('bad_signature.cds', 'wb').write(b'\x97' + good[1:])
open('not_a_packet.cds', 'wb').write(b'PK\x03\x04 this is a zip file, not a stock list\n')
# the Popis length of the first row claims far more bytes than the file has
i = good.index('Biela doska'.encode('utf-16-le')) - 4
open('overlong_length.cds', 'wb').write(good[:i] + struct.pack('<i', 0x7ffffff0) + good[i+4:])
# a negative length means no data: Popis of the first row reads as null
n = len('Biela doska'.encode('utf-16-le'))
open('negative_length.cds', 'wb').write(good[:i] + struct.pack('<i', -1) + good[i+4+n:])
# Rows out of step: the header counts one row too few, or the supplier record's Popis length is one
# character short, so its numbers are read from the wrong bytes and two bytes are left over.
open('short_row_count.cds', 'wb').write(packet(stock_cols, rows, nrows=2))
j = good.index('Mesto'.encode('utf-16-le'))
k = good.rindex(struct.pack('<i', len('+421 2 1234\r\ninfo@example.sk\r\nwww.example.sk\r\nUlica 1\r\nMesto'.encode('utf-16-le'))), 0, j)
open('length_off_by_one.cds', 'wb').write(good[:k] + struct.pack('<i', struct.unpack('<i', good[k:k+4])[0] - 2) + good[k+4:])
open('absurd_rows.cds', 'wb').write(packet(stock_cols, rows, nrows=0x7fffffff))
open('absurd_columns.cds', 'wb').write(packet(stock_cols, rows, ncols=0xffff))
open('missing_column.cds', 'wb').write(packet([c for c in stock_cols if c[0] != 'CenaSD'], [r[:8] + r[9:] for r in rows]))
wt_cols = [c if c[0] != 'WT' else col_text('WT', 10) for c in stock_cols]
open('wrong_type.cds', 'wb').write(packet(wt_cols, [r[:5] + [str(r[5])] + r[6:] for r in rows]))
# XML
fields = ('<FIELD attrname="Skupina" fieldtype="string.uni" WIDTH="120"/><FIELD attrname="Typ" fieldtype="i2"/>'
  '<FIELD attrname="Kod" fieldtype="string.uni" WIDTH="50"/><FIELD attrname="Nazov" fieldtype="string.uni" WIDTH="120"/>'
  '<FIELD attrname="Popis" fieldtype="bin.hex" SUBTYPE="WideText"/><FIELD attrname="WT" fieldtype="i4"/>'
  '<FIELD attrname="Color" fieldtype="i4"/><FIELD attrname="Cena" fieldtype="r8" SUBTYPE="Money"/>'
  '<FIELD attrname="CenaSD" fieldtype="r8" SUBTYPE="Money"/><FIELD attrname="Img" fieldtype="bin.hex" SUBTYPE="Binary"/>')
def xml(rows_xml, fields=fields):
    return ('<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>' + fields +
            '</FIELDS><PARAMS LCID="1051"/></METADATA><ROWDATA>' + rows_xml + '</ROWDATA></DATAPACKET>')
b64 = base64.b64encode(png).decode()
rows_xml = ('<ROW Skupina="Dosky" Typ="1" Kod="D1" Nazov="Biela" Popis="Biela doska" WT="1800" Color="15790320" Cena="12.5" CenaSD="11" Img="%s"/>'
            '<ROW Skupina="Hrany" Typ="3" Kod="H1" Nazov="ABS biela" WT="200" Color="15790320" Cena="1.5" CenaSD="1.25"/>'
            '<ROW Typ="-1" Popis="+421 2 1234&#13;&#10;info@example.sk&#13;&#10;www.example.sk&#13;&#10;Ulica 1&#13;&#10;Mesto" WT="0" Color="0" Cena="0" CenaSD="0"/>') % b64
open('small_stock.xml', 'w').write(xml(rows_xml))
open('bad_xml.xml', 'w').write(xml(rows_xml)[:-40])
open('bad_base64.xml', 'w').write(xml(rows_xml.replace(b64, 'iVBO#w0KGgo=')))
open('bad_number.xml', 'w').write(xml(rows_xml.replace('WT="1800"', 'WT="18x0"')))
open('wrong_root.xml', 'w').write('<?xml version="1.0"?><PACKET><METADATA/></PACKET>')
open('wrong_type.xml', 'w').write(xml(rows_xml.replace('WT="1800"', 'WT="tenká"'), fields.replace('attrname="WT" fieldtype="i4"', 'attrname="WT" fieldtype="string.uni" WIDTH="20"')))
# Columns a stock list has no use for, and rows of a packet saved with pending changes.
def fixed(code, width, fmt): return lambda v: struct.pack(fmt, v)
# A nested table: its row count, then rows of its one child column X (i2) with status and marks.
def nested_rows(rows):
    return struct.pack('<i', len(rows)) + b''.join(b'\0\0' + struct.pack('<h', x) for x in rows)
types_cols = [
    ('ID', 1, 4, False, [], fixed(1, 4, '<i')),
    ('ARR', 1, 2, False, [], lambda v: struct.pack('<I', len(v)) + b''.join(struct.pack('<h', x) for x in v)),
    ('UNK', 17, 16, False, [], lambda v: v),
    ('NEST', 14, 1, False, [], nested_rows),
    ('TXT', 9, 1, True, [prop_width(20)], lambda v: bytes([len(v.encode('cp1250'))]) + v.encode('cp1250')),
    ('OK', 3, 2, False, [], fixed(3, 2, '<h')),
    ('AT', 7, 4, False, [], fixed(7, 4, '<i')),
    ('PIC', 11, 4, True, [prop_text('SUBTYPE', 'Graphics')], lambda v: struct.pack('<i', len(v) + 8) + b'\x01\x00\x00\x01' + struct.pack('<I', len(v)) + v),
]
def types_packet():
    body = b''
    for (n, code, w, var, ps, enc) in types_cols:
        arr = n == 'ARR'
        body += name(n) + tw(code, w, var, arr) + b'\x10\0' + struct.pack('<H', len(ps)) + b''.join(ps)
        if n == 'NEST': body += name('X') + tw(1, 2) + b'\0\0\0\0'
    body += struct.pack('<H', 2) + name('LCID') + tw(1, 4) + struct.pack('<i', 0x041B)
    body += name('CHANGE_LOG') + tw(1, 4, False, True) + struct.pack('<I', 6) + struct.pack('<6i', 3, 2, 8, 5, 0, 4)
    rowoff = 24 + len(body)
    rows = [(0, [1, [1, 2, 3], bytes(range(16)), [7, 8], 'Žltá', 1, 45296789, b'GIF89a']),
            (1, [2, [], bytes(16), [], 'pôvodný', 0, 0, b'']),
            (8, ['=', '=', '=', '=', 'nový', '=', '=', '=']),
            (2, [4, None, None, None, 'zmazaný', None, None, None]),
            (4, [5, None, None, None, 'vložený', 0, None, None])]
    for status, r in rows:
        marks = bytearray(2)
        vals = b''
        for j, v in enumerate(r):
            if v is None: marks[j // 4] |= 1 << (2 * (j % 4))
            elif v == '=': marks[j // 4] |= 2 << (2 * (j % 4))
            else: vals += types_cols[j][5](v)
        body += bytes([status]) + bytes(marks) + vals
    # The header counts NEST's child X among the descriptions.
    return struct.pack('<IHHIHIIH', 0xBDE01996, 2, 0, 24, len(types_cols) + 1, len(rows), 3, rowoff & 0xFFFF) + body
open('types.cds', 'wb').write(types_packet())

# Packets of other writers: pending changes with the statuses real files carry (5, 13), unchanged
# cells that come from the version the change log names, not from the row before them.
def simple_packet(cols, rows, props=b'\0\0', rowoff=None):
    body = b''
    for (n, code, w, var, ps, enc) in cols:
        body += name(n) + tw(code, w, var) + b'\0\0' + struct.pack('<H', len(ps)) + b''.join(ps)
    body += props
    off = 24 + len(body) if rowoff is None else rowoff
    for status, r in rows:
        marks = bytearray((len(cols) + 3) // 4)
        vals = b''
        for j, v in enumerate(r):
            if v is None: marks[j // 4] |= 1 << (2 * (j % 4))
            elif v == '=': marks[j // 4] |= 2 << (2 * (j % 4))
            else: vals += cols[j][5](v)
        body += bytes([status]) + bytes(marks) + vals
    return struct.pack('<IHHIHIIH', 0xBDE01996, 1, 0, 24, len(cols), len(rows), 3, off & 0xFFFF) + body
def int_array_prop(n, values):
    return name(n) + tw(1, 4, False, True) + struct.pack('<I', len(values)) + struct.pack('<%di' % len(values), *values)
log_cols = [col_i4('ID'), col_text('Name', 20), col_text('Note', 20)]
log_rows = [(1, [1, 'prvý pôvodný', 'poznámka 1']),   # 1: original of record 1
            (0, [2, 'druhý', 'poznámka 2']),          # 2: a plain row between
            (8, ['=', 'prvý nový', None]),            # 3: record 1 modified, its note cleared; previous version 1
            (5, [3, 'vložený pôvodne', 'x']),         # 4: inserted, then its original kept (5)
            (13, ['=', 'medzi', '=']),                # 5: a modified original (13)
            (12, ['=', 'tretí nový', '=']),           # 6: inserted and modified; previous version 4
            (2, [9, 'zmazaný', None])]                # 7: deleted
log = [3, 1, 8, 4, 0, 5, 5, 4, 13, 6, 5, 12, 7, 0, 2]
open('change_log.cds', 'wb').write(simple_packet(log_cols, log_rows,
    struct.pack('<H', 1) + int_array_prop('CHANGE_LOG', log)))
def xml_attr(v): return v.replace('&', '&amp;').replace('"', '&quot;').replace('<', '&lt;')
# An XML row carries every value of its version, unchanged or not; an empty value has no attribute.
log_previous = {log[i]: log[i + 1] for i in range(0, len(log), 3)}
def log_full_row(version):
    r = log_rows[version - 1][1]
    return [log_full_row(log_previous[version])[j] if v == '=' else v for j, v in enumerate(r)]
def log_xml_row(version):
    status, r = log_rows[version - 1][0], log_full_row(version)
    attrs = ''.join('%s="%s" ' % (c[0], xml_attr(str(v))) for c, v in zip(log_cols, r) if v is not None)
    return '<ROW RowState="%d" %s/>' % (status, attrs) if status else '<ROW %s/>' % attrs
open('change_log.xml', 'w').write('<?xml version="1.0" encoding="UTF-8"?><DATAPACKET Version="2.0"><METADATA><FIELDS>'
    '<FIELD attrname="ID" fieldtype="i4"/><FIELD attrname="Name" fieldtype="string.uni" WIDTH="40"/>'
    '<FIELD attrname="Note" fieldtype="string.uni" WIDTH="40"/></FIELDS><PARAMS CHANGE_LOG="%s"/></METADATA><ROWDATA>%s'
    '</ROWDATA></DATAPACKET>' % (' '.join(map(str, log)), ''.join(log_xml_row(v) for v in range(1, len(log_rows) + 1))))
# Another writer's FIELD attributes in lower case.
lower = fields.replace('WIDTH=', 'width=').replace('SUBTYPE=', 'subtype=').replace('/>', ' required="true" readonly="false"/>', 1)
open('lowercase_fields.xml', 'w').write(xml(rows_xml, lower))
# XML without an encoding declaration in the Windows code page: of the LCID (1051: 1250), else 1252.
nodecl = ('<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>'
          '<FIELD attrname="Name" fieldtype="string" WIDTH="30"/></FIELDS><PARAMS%s/></METADATA><ROWDATA>'
          '<ROW Name="%s"/></ROWDATA></DATAPACKET>')
open('codepage_lcid.xml', 'wb').write((nodecl % (' LCID="1051"', 'Žltá doska')).encode('cp1250'))
open('codepage_default.xml', 'wb').write((nodecl % ('', 'Café crème')).encode('cp1252'))
# Picture blobs with the 8-byte header of their subtype, in both forms.
gif = b'GIF89a\x01\x00\x01\x00'
def col_sub(n, sub): return (n, 11, 4, True, [prop_text('SUBTYPE', sub)], lambda v: struct.pack('<i', len(v)) + v)
def with_header(v): return b'\x01\x00\x00\x01' + struct.pack('<I', len(v)) + v
pic_cols = [col_i4('ID'), col_sub('Pic', 'Graphics'), col_sub('Typed', 'TypedBinary')]
open('blob_headers.cds', 'wb').write(simple_packet(pic_cols, [(0, [1, with_header(gif), with_header(b'\x05\x06\x07')])]))
b = lambda v: base64.b64encode(v).decode()
open('blob_headers.xml', 'w').write('<?xml version="1.0" encoding="UTF-8"?><DATAPACKET Version="2.0"><METADATA><FIELDS>'
    '<FIELD attrname="ID" fieldtype="i4"/><FIELD attrname="Pic" fieldtype="bin.hex" SUBTYPE="Graphics"/>'
    '<FIELD attrname="Typed" fieldtype="bin.hex" SUBTYPE="TypedBinary"/></FIELDS><PARAMS/></METADATA><ROWDATA>'
    '<ROW ID="1" Pic="%s" Typed="%s"/></ROWDATA></DATAPACKET>' % (b(with_header(gif)), b(with_header(b'\x05\x06\x07'))))
# Nested table, ADT and array columns: the descriptions of all their descendants follow them, and
# the width bits of a parent count all its descendants, not only its children; the header's column
# count counts every description. Values: an ADT its children's marks and values, an array its
# element count and elements, a nested table its row count and rows (status, marks, values).
# Lines holds an ADT: 5 descendants, 3 children; the header counts 13 descriptions for 5 columns.
def desc(n, code, w, var=False, children=()):
    return name(n) + tw(code, w, var) + b'\0\0\0\0' + b''.join(children)
nested_desc = (desc('ID', 1, 4) +
               desc('Addr', 12, 2, children=[desc('Street', 10, 2, True), desc('Zip', 1, 4)]) +
               desc('Sizes', 13, 1, children=[desc('Size', 1, 2)]) +
               desc('Lines', 14, 5, children=[desc('Qty', 1, 2),
                                              desc('Dim', 12, 2, children=[desc('W', 1, 4), desc('H', 1, 4)]),
                                              desc('What', 9, 1, True)]) +
               desc('Name', 10, 2, True) + b'\0\0')
nested_descriptions = 13
def adt(street, zip_):
    marks = (1 if street is None else 0) | ((1 if zip_ is None else 0) << 2)
    return bytes([marks]) + (b'' if street is None else struct.pack('<H', len(u16s(street))) + u16s(street)) + \
        (b'' if zip_ is None else struct.pack('<i', zip_))
def arr(xs): return struct.pack('<i', len(xs)) + b''.join(struct.pack('<h', x) for x in xs)
def dim(w, h): return b'\0' + struct.pack('<ii', w, h)
def lines(rows): return struct.pack('<i', len(rows)) + b''.join(b'\0\0' + struct.pack('<h', q) + dim(*d) + bytes([len(w)]) + w.encode() for q, d, w in rows)
def nested_row(i, a, s, l, n):
    return b'\0\0\0' + struct.pack('<i', i) + a + s + l + struct.pack('<H', len(u16s(n))) + u16s(n)
nested_body = nested_row(1, adt('Hlavná 1', 81101), arr([3, 4, 5]), lines([(2, (600, 400), 'doska'), (4, (2800, 22), 'hrana')]), 'prvý') + \
              nested_row(2, adt(None, 4000), arr([]), lines([]), 'druhý')
nested_off = 24 + len(nested_desc)
open('nested_columns.cds', 'wb').write(struct.pack('<IHHIHIIH', 0xBDE01996, 2, 0, 24, nested_descriptions, 2, 3, nested_off) + nested_desc + nested_body)
# The same packet whose header puts the rows elsewhere than where its descriptions end.
open('misplaced_rows.cds', 'wb').write(struct.pack('<IHHIHIIH', 0xBDE01996, 2, 0, 24, nested_descriptions, 2, 3, nested_off + 6) + nested_desc + nested_body)
