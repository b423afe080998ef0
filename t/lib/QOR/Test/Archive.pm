package QOR::Test::Archive;
use strict;
use warnings;
use QOR::Test::Env qw(slurp spew);
use Exporter 'import';
use Compress::Raw::Zlib ();
use File::Spec;
use QOR::Test::Env qw(source_dir);

# Builds and reads packed executables byte by byte, independently of the
# bootstrap that writes and reads them: loader image, FILE records, optional
# zip, and the 58-byte trailer (cache-name field, "CACHE", L, magic).

our @EXPORT_OK = qw(crc32_hex file_record trailer build_archive parse_archive
                    slurp spew bootstrap_path user_hex);

our $MAGIC = "\nQOR.pm\n";

sub crc32_hex { return sprintf '%08x', Compress::Raw::Zlib::crc32($_[0]) }

sub bootstrap_path { return File::Spec->catfile(source_dir(), 'bootstrap', 'qor.pl') }

# The per-user directory's name part: the login name, every character other
# than a letter, digit or "_" made "_", in hexadecimal.
sub user_hex {
    my $name = (getpwuid $>)[0];
    $name =~ s/[^A-Za-z0-9_]/_/g;
    return unpack 'H*', $name;
}

# One FILE record. The name is written as given (pass "crc/path" yourself,
# or use the crc option to have the checksum prefix added).
sub file_record {
    my ($name, $content, %opt) = @_;
    $name = crc32_hex($content) . "/$name" if $opt{crc};
    return 'FILE' . pack('N', length $name) . $name . pack('N', length $content) . $content;
}

sub trailer {
    my ($cache_name, $len) = @_;
    return $cache_name . ("\0" x (41 - length $cache_name)) . 'CACHE' . pack('N', $len) . $MAGIC;
}

# loader => bytes, records => [bytes of each record], zip => bytes, cache => name,
# after => bytes appended after the trailer. Returns the executable's bytes.
sub build_archive {
    my (%a) = @_;
    my $body = join('', @{ $a{records} || [] }) . (defined $a{zip} ? $a{zip} : '');
    my $cache = defined $a{cache} ? $a{cache} : '';
    return $a{loader} . $body . trailer($cache, length($body) + 46) . (defined $a{after} ? $a{after} : '');
}

# Reads an executable's archive part: data_pos, records ([name, content]),
# zip_pos (or undef), cache (the name field without its NUL bytes), len (L)
# and trailer_raw (the 58 bytes). Dies on anything malformed.
sub parse_archive {
    my ($data) = @_;
    my $size = length $data;
    die "no trailer\n" unless $size >= 58 && substr($data, -8) eq $MAGIC;
    my $len = unpack 'N', substr($data, -12, 4);
    my %r = (len => $len, trailer_raw => substr($data, -58), data_pos => $size - 12 - $len, records => []);
    die "L too large\n" if $r{data_pos} < 0;
    die "no CACHE tag\n" unless substr($data, -18, 6) eq "\0CACHE";
    ($r{cache} = substr($data, -58, 41)) =~ tr/\0//d;
    my $end = $size - 58;
    my $pos = $r{data_pos};
    while ($pos + 4 <= $end && substr($data, $pos, 4) eq 'FILE') {
        my $n = unpack 'N', substr($data, $pos + 4, 4);
        my $name = substr($data, $pos + 8, $n);
        my $m = unpack 'N', substr($data, $pos + 8 + $n, 4);
        push @{ $r{records} }, [$name, substr($data, $pos + 12 + $n, $m)];
        $pos += 12 + $n + $m;
        die "record past the end\n" if $pos > $end;
    }
    $r{zip_pos} = $pos if $pos + 4 <= $end && substr($data, $pos, 4) eq "PK\003\004";
    die "stray bytes after the records\n" if !defined $r{zip_pos} && $pos != $end;
    return \%r;
}

1;
