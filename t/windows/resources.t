use strict;
use warnings;
use Test::More;
use Encode ();
use Compress::Zlib qw(uncompress crc32);
use QOR::Test::Env qw(source_dir scratch_dir slurp);
use QOR::Test::Run qw(run_cmd);
use QOR::Test::PeResources qw(pe_resources);

# The resource sections of the two Windows executables, read back from the
# built files: the icon images and their group, the version block and the
# manifest, the same bytes in both.

my $dir = $ENV{QOR_WIN_BUILD_DIR}
    or die "QOR_WIN_BUILD_DIR is not set: run these tests through ctest in the Windows build\n";
my @EXES = map { "$dir/$_" } qw(qorl.exe qor-test-host.exe);
-f $_ or die "built product $_ is missing: build the Windows executables first\n" for @EXES;

# The icon images: RT_ICON number, side in pixels, form, size in bytes.
my @ICONS = (
    [1, 16,  'bitmap', 1_128],
    [2, 32,  'bitmap', 4_264],
    [3, 48,  'bitmap', 9_640],
    [4, 64,  'bitmap', 16_936],
    [5, 96,  'bitmap', 38_056],
    [6, 128, 'bitmap', 67_624],
    [7, 256, 'png',    57_278],
    [8, 512, 'png',    163_302],
);
my ($RT_ICON, $RT_GROUP_ICON, $RT_VERSION, $RT_MANIFEST) = (3, 14, 16, 24);

my %entries = map { $_ => [pe_resources($_)] } @EXES;
my @entries = @{ $entries{ $EXES[0] } };

# The one entry of a type and name.
sub entry {
    my ($type, $name) = @_;
    my @found = grep { $_->{type} eq $type && $_->{name} eq $name } @entries;
    die "no single resource $type/$name\n" unless @found == 1;
    return $found[0]{data};
}

sub entry_keys {
    my ($list) = @_;
    return [map { join '/', @$_{qw(type name language code_page)} } @$list];
}

subtest 'both executables carry the same entries, in English, code page 0' => sub {
    my @want = ((map {"$RT_ICON/$_->[0]"} @ICONS), "$RT_GROUP_ICON/WINEXE", "$RT_VERSION/1",
        "$RT_MANIFEST/1");
    is_deeply entry_keys(\@entries), [map {"$_/1033/0"} @want], "$EXES[0]: the entries";
    my @other = @{ $entries{ $EXES[1] } };
    is_deeply entry_keys(\@other), entry_keys(\@entries), "$EXES[1]: the same entries";
    for my $i (0 .. $#entries) {
        my $e = $entries[$i];
        ok defined $other[$i] && $e->{data} eq $other[$i]{data}, "$e->{type}/$e->{name}: the same bytes in both";
    }
};

# The PNG chunks as [type, data]; dies on a bad signature or checksum.
sub png_chunks {
    my ($png) = @_;
    die "no PNG signature\n" unless substr($png, 0, 8) eq "\x89PNG\r\n\x1a\n";
    my ($at, @chunks) = (8);
    while ($at < length $png) {
        my ($len, $type) = unpack 'N a4', substr($png, $at, 8);
        my $data = substr($png, $at + 8, $len);
        die "$type: bad checksum\n"
            unless unpack('N', substr($png, $at + 8 + $len, 4)) == crc32($type . $data);
        push @chunks, [$type, $data];
        $at += 12 + $len;
    }
    return @chunks;
}

# The straight RGBA pixels of a PNG image, rows top-down, with its width.
sub png_pixels {
    my ($png) = @_;
    my @chunks = png_chunks($png);
    my ($w, $h, $depth, $colour) = unpack 'N N C C', $chunks[0][1];
    die "not 8-bit RGBA\n" unless $depth == 8 && $colour == 6;
    my $raw = uncompress(join '', map { $_->[1] } grep { $_->[0] eq 'IDAT' } @chunks);
    die "image data of the wrong length\n" unless length $raw == $h * (1 + 4 * $w);
    my $px = '';
    for my $y (0 .. $h - 1) {
        my $filter = ord substr($raw, $y * (1 + 4 * $w), 1);
        die "row filter $filter: this reader takes unfiltered rows only\n" if $filter;
        $px .= substr($raw, $y * (1 + 4 * $w) + 1, 4 * $w);
    }
    return ($px, $w);
}

# The straight RGBA pixels, rows top-down, of an icon bitmap (stored
# bottom-up as BGRA), and its mask bits top-down, '1' for transparent.
sub bitmap_pixels {
    my ($dib, $side) = @_;
    my $mask_row = int(($side + 31) / 32) * 4;
    my ($px, $mask) = ('', '');
    for my $y (reverse 0 .. $side - 1) {
        for my $x (0 .. $side - 1) {
            my ($b, $g, $r, $a) = unpack 'C4', substr($dib, 40 + 4 * ($y * $side + $x), 4);
            $px .= pack 'C4', $r, $g, $b, $a;
        }
        $mask .= unpack "B$side", substr($dib, 40 + 4 * $side * $side + $y * $mask_row, $mask_row);
    }
    return ($px, $mask);
}

# The mean difference, per channel with the colours weighted by alpha,
# between a $side-pixel image and the large one averaged over the block that
# each of its pixels covers: small when they show the same picture the same
# way up.
sub picture_difference {
    my ($px, $side, $big, $big_side) = @_;
    my $scale = $big_side / $side;
    my ($sum, $n) = (0, 0);
    for my $y (0 .. $side - 1) {
        for my $x (0 .. $side - 1) {
            my @mean = (0) x 4;
            my $count = 0;
            for my $by (int($y * $scale) .. int(($y + 1) * $scale) - 1) {
                for my $bx (int($x * $scale) .. int(($x + 1) * $scale) - 1) {
                    my @q = unpack 'C4', substr($big, 4 * ($by * $big_side + $bx), 4);
                    $mean[$_] += $q[$_] * $q[3] / 255 for 0 .. 2;
                    $mean[3] += $q[3];
                    $count++;
                }
            }
            my @p = unpack 'C4', substr($px, 4 * ($y * $side + $x), 4);
            $sum += abs($p[$_] * $p[3] / 255 - $mean[$_] / $count) for 0 .. 2;
            $sum += abs($p[3] - $mean[3] / $count);
            $n += 4;
        }
    }
    return $sum / $n;
}

subtest 'icon images: sizes, forms, and one picture in all of them' => sub {
    my ($big, $big_side) = png_pixels(entry($RT_ICON, 8));
    is $big_side, 512, 'the largest image is 512 pixels wide';
    for my $c (@ICONS) {
        my ($id, $side, $form, $size) = @$c;
        my $data = entry($RT_ICON, $id);
        is length $data, $size, "image $id: $size bytes";
        my $px;
        if ($form eq 'png') {
            my @chunks = png_chunks($data);
            is_deeply [unpack 'N N C C C C C', $chunks[0][1]], [$side, $side, 8, 6, 0, 0, 0],
                "image $id: IHDR of a ${side}x$side RGBA image";
            is_deeply [$chunks[0][0], $chunks[-1][0]], ['IHDR', 'IEND'], "image $id: a complete PNG file";
            ($px) = png_pixels($data);
        } else {
            my %h;
            @h{qw(size width height planes bits compression)} = unpack 'V l< l< v v V', $data;
            is_deeply \%h, { size => 40, width => $side, height => 2 * $side, planes => 1, bits => 32,
                compression => 0 }, "image $id: bitmap header, height doubled";
            ($px, my $mask) = bitmap_pixels($data, $side);
            my $want = join '', map { ord(substr($px, 4 * $_ + 3, 1)) < 128 ? 1 : 0 } 0 .. $side**2 - 1;
            is $mask, $want, "image $id: the mask marks the transparent pixels";
        }
        my @corners = map { ord substr($px, 4 * $_ + 3, 1) } 0, $side - 1, $side * ($side - 1), $side**2 - 1;
        is_deeply \@corners, [0, 0, 0, 0], "image $id: transparent corners";
        next if $side == $big_side;
        cmp_ok picture_difference($px, $side, $big, $big_side), '<', 4,
            "image $id: the same picture as the largest image, the same way up";
    }
};

subtest 'tools/make-icons draws the images the executables carry' => sub {
    my $ico = scratch_dir() . '/qor.ico';
    my ($status, undef, $err) = run_cmd([$^X, source_dir() . '/tools/make-icons', $ico]);
    is $status, 0, 'make-icons succeeds' or diag $err;
    my $file = slurp($ico);
    my ($reserved, $type, $count) = unpack 'v3', $file;
    is_deeply [$reserved, $type, $count], [0, 1, scalar @ICONS], 'an icon file of eight images';
    for my $i (0 .. $count - 1) {
        my ($len, $offset) = unpack 'x8 V V', substr($file, 6 + 16 * $i, 16);
        ok substr($file, $offset, $len) eq entry($RT_ICON, $i + 1), "image @{[$i + 1]}: the same bytes";
    }
};

subtest 'icon group WINEXE lists images 1 to 8' => sub {
    my $group = entry($RT_GROUP_ICON, 'WINEXE');
    is length $group, 118, '118 bytes';
    is_deeply [unpack 'v3', $group], [0, 1, 8], 'header: reserved 0, type 1, eight entries';
    for my $i (0 .. $#ICONS) {
        my ($id, $side, undef, $size) = @{ $ICONS[$i] };
        my $wh = $side >= 256 ? 0 : $side;
        is_deeply [unpack 'C4 v2 V v', substr($group, 6 + 14 * $i, 14)], [$wh, $wh, 0, 0, 1, 32, $size, $id],
            "entry $i: image $id, ${side}x$side";
    }
};

# A version-information node and its children: { key, type, value, children }.
# Each node is its length, its value's length, its type (1: text, whose value
# length counts UTF-16 units), its NUL-terminated UTF-16 key, then its value
# and its children, each aligned to 4 bytes.
sub version_node {
    my ($data, $at) = @_;
    my ($len, $value_len, $type) = unpack 'v3', substr($data, $at, 6);
    my $key_end = $at + 6;
    $key_end += 2 while substr($data, $key_end, 2) ne "\0\0";
    my %node = (key => Encode::decode('UTF-16LE', substr($data, $at + 6, $key_end - $at - 6)),
        type => $type, children => []);
    my $pos = ($key_end + 2 + 3) & ~3;
    my $bytes = $type == 1 ? 2 * $value_len : $value_len;
    $node{value} = substr($data, $pos, $bytes);
    $pos = ($pos + $bytes + 3) & ~3;
    while ($pos < $at + $len) {
        my $child = version_node($data, $pos);
        push @{ $node{children} }, $child;
        $pos = ($pos + $child->{length} + 3) & ~3;
    }
    $node{length} = $len;
    return \%node;
}

sub text_value { return Encode::decode('UTF-16LE', $_[0]{value}) =~ s/\0\z//r }

subtest 'version block: 0.0.0.0 and blank names' => sub {
    my $data = entry($RT_VERSION, 1);
    is length $data, 600, '600 bytes';
    my $root = version_node($data, 0);
    is $root->{key}, 'VS_VERSION_INFO', 'the root';
    is $root->{length}, 600, 'the root spans the whole block';
    my %fixed;
    @fixed{qw(signature struct file_ms file_ls product_ms product_ls mask flags os type subtype date_ms date_ls)}
        = unpack 'V13', $root->{value};
    is_deeply \%fixed, { signature => 0xFEEF04BD, struct => 0x10000, file_ms => 0, file_ls => 0,
        product_ms => 0, product_ls => 0, mask => 0x3F, flags => 0, os => 0x40004, type => 1,
        subtype => 0, date_ms => 0, date_ls => 0 }, 'fixed part: version 0.0.0.0, an application';

    my ($strings, $vars) = @{ $root->{children} };
    is $strings->{key}, 'StringFileInfo', 'string information first';
    my @tables = @{ $strings->{children} };
    is_deeply [map { $_->{key} } @tables], ['000004B0'], 'one string table, neutral language, UTF-16';
    my @values = map { [$_->{key}, text_value($_)] } @{ $tables[0]{children} };
    is_deeply \@values, [
        ['CompanyName', ' '], ['FileDescription', ' '], ['FileVersion', '0.0.0.0'],
        ['InternalName', ' '], ['LegalCopyright', ' '], ['LegalTrademarks', ' '],
        ['OriginalFilename', ' '], ['ProductName', ' '], ['ProductVersion', '0.0.0.0'],
    ], 'the nine strings in order';

    is $vars->{key}, 'VarFileInfo', 'then the variables';
    my ($translation) = @{ $vars->{children} };
    is $translation->{key}, 'Translation', 'the translation entry';
    is_deeply [unpack 'v2', $translation->{value}], [0, 0x04B0], 'language neutral, code page 1200';
};

# The elements of the manifest, one per line, as [indent, text without the
# indent]; dies unless every line ends with CR LF.
sub manifest_lines {
    my ($text) = @_;
    die "the manifest does not end with CR LF\n" unless $text =~ /\r\n\z/;
    my @lines = split /\r\n/, $text;
    die "a line feed or carriage return inside a line\n" if grep {/[\r\n]/} @lines;
    return map { /\A( *)(.*)\z/s; [length $1, $2] } @lines;
}

subtest 'manifest: 31 CR LF lines, four blanks per level, asInvoker' => sub {
    my $text = entry($RT_MANIFEST, 1);
    is length $text, 1498, '1,498 bytes';
    my @lines = manifest_lines($text);
    is scalar @lines, 31, '31 lines';

    # The depth of each line from the tags before it.
    my ($depth, @bad) = (0);
    for my $i (0 .. $#lines) {
        my ($indent, $line) = @{ $lines[$i] };
        $depth-- if $line =~ m{\A</};
        push @bad, $i + 1 unless $indent == 4 * $depth;
        $depth++ if $line =~ m{\A<[A-Za-z]} && $line !~ m{/>\z} && $line !~ m{</};
    }
    is "@bad", '', 'every line indented by four blanks per level';
    is $depth, 0, 'every element closed';

    my @tags = map { $_->[1] =~ /\A<([A-Za-z]\w*)/ ? $1 : () } @lines;
    is_deeply \@tags, [qw(assembly assemblyIdentity description dependency dependentAssembly
        assemblyIdentity trustInfo security requestedPrivileges requestedExecutionLevel compatibility
        application), ('supportedOS') x 5], 'the elements in order';

    my $controls = join ' ', '<assemblyIdentity type="win32"', 'name="Microsoft.Windows.Common-Controls"',
        'version="6.0.0.0"', 'publicKeyToken="6595b64144ccf1df"', 'language="*"', 'processorArchitecture="*"';
    for my $c (
        [qr{\A<\?xml version="1\.0" encoding="UTF-8" standalone="yes"\?>\z}, 'XML declaration'],
        [qr{\A<assembly xmlns="urn:schemas-microsoft-com:asm\.v1" manifestVersion="1\.0">\z}, 'root'],
        [qr{\A<assemblyIdentity version="0\.0\.0\.0" type="win32" name="QOR-Packer\.Application" ?/>\z},
            'identity'],
        [qr{\A<description>QOR-Packer Application</description>\z}, 'description'],
        [qr{\A\Q$controls\E ?/>\z}, 'common controls 6'],
        [qr{\A<trustInfo xmlns="urn:schemas-microsoft-com:asm\.v3">\z}, 'trust information'],
        [qr{\A<requestedExecutionLevel level="asInvoker" uiAccess="false" ?/>\z}, 'asInvoker, no UI access'],
        [qr{\A<compatibility xmlns="urn:schemas-microsoft-com:compatibility\.v1">\z}, 'compatibility'],
    ) {
        my ($re, $what) = @$c;
        is scalar(grep { $_->[1] =~ $re } @lines), 1, $what;
    }

    my @os = map { $_->[1] =~ /\A<!-- (.*) -->\z/ ? $1 : $_->[1] =~ /\A<supportedOS Id="(.*)" ?\/>\z/ ? $1 : () }
        @lines;
    is_deeply \@os, [
        'Windows 8.1',   '{1f676c76-80e1-4239-95bb-83d0f6d0da78}',
        'Windows Vista', '{e2011457-1546-43c5-a5fe-008deee3d3f0}',
        'Windows 7',     '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}',
        'Windows 8',     '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}',
        'Windows 10',    '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}',
    ], 'five systems, each named by the comment before it';
};

done_testing;
