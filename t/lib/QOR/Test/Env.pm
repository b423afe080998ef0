package QOR::Test::Env;
use strict;
use warnings;
use Exporter 'import';
use File::Spec;
use File::Temp ();
use Cwd ();
use File::Basename ();
use File::Path ();

our @EXPORT_OK = qw(source_dir build_dir built scratch_dir fresh_dir slurp spew);

# The source tree: QOR_SOURCE_DIR, or the directory above t/.
sub source_dir {
    return $ENV{QOR_SOURCE_DIR} if $ENV{QOR_SOURCE_DIR};
    my $here = Cwd::abs_path(__FILE__);
    $here =~ s{/t/lib/QOR/Test/Env\.pm\z}{} or die "can't find the source tree from $here\n";
    return $here;
}

# The build tree: QOR_BUILD_DIR (set by ctest), else <source>/build.
sub build_dir {
    return $ENV{QOR_BUILD_DIR} || File::Spec->catdir(source_dir(), 'build');
}

# The path of a built product. End-to-end tests must fail, not skip, when the
# product is missing, so this dies.
sub built {
    my ($name) = @_;
    my $path = File::Spec->catfile(build_dir(), $name);
    -e $path or die "built product $path is missing: build the project first (tools/test)\n";
    return $path;
}

# A scratch directory removed when the test ends.
sub scratch_dir {
    return File::Temp::tempdir('qortestXXXXXX', TMPDIR => 1, CLEANUP => 1);
}

# A new directory of mode 0700 below the given one: d1, d2, ...
my $fresh = 0;
sub fresh_dir {
    my ($parent) = @_;
    my $dir = "$parent/d" . ++$fresh;
    mkdir $dir, 0700 or die "can't create $dir: $!\n";
    return $dir;
}

# The bytes of a file: '' for an empty or a missing one (a test then fails
# on the contents); any other failure to read dies.
sub slurp {
    my ($path) = @_;
    open my $fh, '<:raw', $path or $!{ENOENT} ? return '' : die "can't read $path: $!\n";
    local $/;
    my $data = <$fh>;
    return defined $data ? $data : '';
}

# Writes bytes to a file, making its directory first; applies the mode when
# one is given. Returns the path.
sub spew {
    my ($path, $data, $mode) = @_;
    my $dir = File::Basename::dirname($path);
    File::Path::make_path($dir) unless -d $dir;
    open my $fh, '>:raw', $path or die "can't write $path: $!\n";
    print {$fh} $data or die "can't write $path: $!\n";
    close $fh or die "can't write $path: $!\n";
    chmod $mode, $path or die "can't chmod $path: $!\n" if defined $mode;
    return $path;
}

1;
