package QOR::Test::PeResources;
use strict;
use warnings;
use Exporter 'import';
use Encode ();

our @EXPORT_OK = qw(pe_resources);

# The resource entries of a PE executable, in directory order: a list of
# { type, name, language, code_page, data }, where type and name are numbers
# or strings (named entries) and data holds the entry's bytes. Dies when the
# file is not a PE image or its resource directory points outside it.
sub pe_resources {
    my ($path) = @_;
    open my $fh, '<:raw', $path or die "can't read $path: $!\n";
    my $image = do { local $/; <$fh> };
    close $fh;
    my $pe = _headers($image, $path);
    return () unless $pe->{rsrc_rva};
    my $base = _file_offset($pe, $pe->{rsrc_rva}, $path);
    my @entries;
    for my $type (_directory($image, $base, 0, $path)) {
        for my $name (_directory($image, $base, $type->{subdir}, $path)) {
            for my $lang (_directory($image, $base, $name->{subdir}, $path)) {
                die "$path: a resource directory where data was expected\n" unless defined $lang->{data};
                my ($rva, $size, $code_page) = unpack 'V3', _bytes($image, $base + $lang->{data}, 16, $path);
                push @entries, {
                    type      => $type->{key},
                    name      => $name->{key},
                    language  => $lang->{key},
                    code_page => $code_page,
                    data      => _bytes($image, _file_offset($pe, $rva, $path), $size, $path),
                };
            }
        }
    }
    return @entries;
}

# The section table and the resource data directory (entry 2) of the image.
sub _headers {
    my ($image, $path) = @_;
    die "$path: not a PE image\n" unless substr($image, 0, 2) eq 'MZ';
    my $pe = unpack 'V', _bytes($image, 0x3c, 4, $path);
    die "$path: not a PE image\n" unless _bytes($image, $pe, 4, $path) eq "PE\0\0";
    my ($sections, $opt_size) = unpack 'x2 v x12 v', _bytes($image, $pe + 4, 20, $path);
    my $opt = $pe + 24;
    my $magic = unpack 'v', _bytes($image, $opt, 2, $path);
    my $dirs = $magic == 0x20b ? $opt + 112 : $magic == 0x10b ? $opt + 96
        : die "$path: unknown optional header magic $magic\n";
    my $count = unpack 'V', _bytes($image, $dirs - 4, 4, $path);
    my ($rva) = $count > 2 ? unpack('V', _bytes($image, $dirs + 16, 4, $path)) : (0);
    my @table;
    for my $i (0 .. $sections - 1) {
        my ($vsize, $vaddr, $raw_size, $raw_ptr) =
            unpack 'x8 V4', _bytes($image, $opt + $opt_size + 40 * $i, 40, $path);
        push @table, [$vaddr, ($vsize > $raw_size ? $raw_size : $vsize), $raw_ptr];
    }
    return { rsrc_rva => $rva, sections => \@table };
}

# The file offset of a relative virtual address, through the section that
# holds it.
sub _file_offset {
    my ($pe, $rva, $path) = @_;
    for my $s (@{ $pe->{sections} }) {
        my ($vaddr, $size, $raw) = @$s;
        return $raw + $rva - $vaddr if $rva >= $vaddr && $rva < $vaddr + $size;
    }
    die sprintf "%s: address 0x%x lies in no section\n", $path, $rva;
}

# The entries of one resource directory table at $base + $offset: each has
# its key (id, or name as a string) and either a subdirectory or a data
# entry offset, both relative to $base.
sub _directory {
    my ($image, $base, $offset, $path) = @_;
    die "$path: resource data where a directory was expected\n" unless defined $offset;
    my ($named, $ids) = unpack 'x12 v v', _bytes($image, $base + $offset, 16, $path);
    my @entries;
    for my $i (0 .. $named + $ids - 1) {
        my ($key, $target) = unpack 'V V', _bytes($image, $base + $offset + 16 + 8 * $i, 8, $path);
        if ($key & 0x8000_0000) {
            my $at = $base + ($key & 0x7fff_ffff);
            my $len = unpack 'v', _bytes($image, $at, 2, $path);
            $key = Encode::decode('UTF-16LE', _bytes($image, $at + 2, 2 * $len, $path));
        }
        push @entries, $target & 0x8000_0000
            ? { key => $key, subdir => $target & 0x7fff_ffff }
            : { key => $key, data => $target };
    }
    return @entries;
}

sub _bytes {
    my ($image, $offset, $len, $path) = @_;
    die "$path: resource structure at $offset runs past the end of the file\n"
        if $offset < 0 || $offset + $len > length $image;
    return substr($image, $offset, $len);
}

1;
