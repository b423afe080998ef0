package QOR::Packer::Zip;
# Writes the application zip that the bare loader packs: MANIFEST, META.yml,
# the entry script, the application script and its modules, in sorted
# order, with fixed timestamps, so that the same input gives the same bytes.
use strict;
use warnings;
use Archive::Zip qw(:ERROR_CODES :CONSTANTS);
use POSIX ();
use QOR::Dist ();    # the MANIFEST's first and last lines

# The MANIFEST member for the given file names (MANIFEST and META.yml are
# added; directory entries are left out).
sub manifest_text {
    my (@names) = @_;
    my %seen;
    my @list = sort grep { !m{/\z} && !$seen{$_}++ } @names, 'MANIFEST', 'META.yml';
    return join "\n", $QOR::Dist::MANIFEST_HEAD, @list, $QOR::Dist::MANIFEST_TAIL;
}

# The META.yml member. %opt: dist_name, clean, version, generated_by.
sub meta_yml {
    my (%opt) = @_;
    return join '', map { "$_\n" }
        '---',
        'build_requires: {}',
        'conflicts: {}',
        'dist_name: ' . _yaml_scalar($opt{dist_name}),
        'distribution_type: qor',
        'dynamic_config: 0',
        'generated_by: ' . _yaml_scalar($opt{generated_by}),
        'license: unknown',
        'qor:',
        '  clean: ' . ($opt{clean} ? 1 : 0),
        "  signature: ''",
        '  verbatim: 0',
        '  version: ' . _yaml_scalar($opt{version});
}

# Plain when safe, else single-quoted with quotes doubled.
sub _yaml_scalar {
    my ($value) = @_;
    return $value if $value =~ m{\A[A-Za-z0-9_./][A-Za-z0-9_./ -]*\z} && $value !~ / \z/;
    (my $quoted = $value) =~ s/'/''/g;
    return "'$quoted'";
}

# The member timestamp: SOURCE_DATE_EPOCH when it is a number, else the
# first second that a zip can hold (1980-01-01 00:00:00).
sub member_time {
    my $epoch = $ENV{SOURCE_DATE_EPOCH};
    return $epoch if defined $epoch && $epoch =~ /\A[0-9]+\z/ && $epoch >= 315532800;
    return 315532800;
}

# Writes $path from \%members (name => content). The directories "lib/" and
# "script/" are added. Written to $path.$$ and renamed, so a failure leaves
# no partial file under the final name. Returns the sorted member names.
sub write_zip {
    my ($path, $members) = @_;
    my %all = (%$members, 'lib/' => undef, 'script/' => undef);
    my $zip = Archive::Zip->new;
    my $time = member_time();
    {
        # DOS times are local times: make them in UTC so that every time
        # zone gives the same bytes.
        local $ENV{TZ} = 'UTC';
        POSIX::tzset();
        _add_member($zip, $_, $all{$_}, $time) for sort keys %all;
    }
    POSIX::tzset();
    my $tmp = "$path.$$";
    my $status = $zip->writeToFileNamed($tmp);
    if ($status != AZ_OK) {
        unlink $tmp;
        die "qp: can't write $tmp\n";
    }
    if (!rename $tmp, $path) {
        my $err = $!;
        unlink $tmp;
        die "qp: can't rename $tmp to $path: $err\n";
    }
    return sort keys %all;
}

# Directories are stored, files deflated; shared objects are executable.
sub _add_member {
    my ($zip, $name, $content, $time) = @_;
    my $member;
    if ($name =~ m{/\z}) {
        $member = $zip->addDirectory({ directoryName => $name, zipName => $name });
        $member->unixFileAttributes(040755);
    } else {
        $member = $zip->addString($content, $name);
        $member->desiredCompressionMethod(COMPRESSION_DEFLATED);
        $member->desiredCompressionLevel(9);
        $member->unixFileAttributes($name =~ /\.so(?:\.[0-9.]+)?\z/ ? 0755 : 0644);
    }
    $member->setLastModFileDateTimeFromUnix($time);
    return;
}

1;
