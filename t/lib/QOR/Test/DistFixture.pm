package QOR::Test::DistFixture;
use strict;
use warnings;
use QOR::Test::Env qw(slurp spew);
use Exporter 'import';
use File::Path ();
use File::Spec;
use File::Temp ();

# The shared file helpers, under the names these tests use.
*write_file = \&spew;
*read_file  = \&slurp;

our @EXPORT_OK = qw(write_file read_file write_module_dist build_module_dist make_zip
                    zip_members zip_member capture);

# A small module distribution Foo::Bar (or the given name) with a script,
# not yet configured.
sub write_module_dist {
    my ($dir, %opt) = @_;
    my $module  = $opt{module}  || 'Foo::Bar';
    my $version = $opt{version} || '0.01';
    (my $path = "lib/$module.pm") =~ s{::}{/}g;
    write_file("$dir/Makefile.PL", <<"PL");
use ExtUtils::MakeMaker;
WriteMakefile(NAME => '$module', VERSION_FROM => '$path', EXE_FILES => ['script/foo-bar']);
PL
    write_file("$dir/$path", <<"PM");
package $module;
use strict;
our \$VERSION = '$version';
1;
__END__

=head1 NAME

$module - a module of the test distribution

=cut
PM
    write_file("$dir/script/foo-bar", "#!perl\nuse $module;\nprint \"ok\\n\";\n");
    return $dir;
}

# Configures and builds the distribution in $dir (quietly).
sub build_module_dist {
    my ($dir) = @_;
    my $out = `cd '$dir' && '$^X' Makefile.PL 2>&1 && make 2>&1`;
    $? == 0 or die "building $dir failed:\n$out";
    return $dir;
}

# A zip archive from name => content pairs; names ending in "/" are directories.
sub make_zip {
    my ($file, @pairs) = @_;
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    while (my ($name, $content) = splice @pairs, 0, 2) {
        if ($name =~ m{/\z}) { $zip->addDirectory($name) }
        else                 { $zip->addString($content, $name) }
    }
    $zip->writeToFileNamed($file) == Archive::Zip::AZ_OK() or die "can't write $file";
    return $file;
}

sub zip_members {
    my ($file) = @_;
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    $zip->read($file) == Archive::Zip::AZ_OK() or die "can't read $file";
    return sort map { $_->fileName } $zip->members;
}

sub zip_member {
    my ($file, $name) = @_;
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    $zip->read($file) == Archive::Zip::AZ_OK() or die "can't read $file";
    my $m = $zip->memberNamed($name) or return undef;
    return scalar $m->contents;
}

# Runs $code with standard output (of this process and its children) and
# warnings captured; returns (stdout text, [warnings], result list).
sub capture {
    my ($code) = @_;
    my ($fh, $file) = File::Temp::tempfile(UNLINK => 1);
    open my $saved, '>&', \*STDOUT or die "can't dup STDOUT: $!";
    open STDOUT, '>&', $fh or die "can't redirect STDOUT: $!";
    my @warnings;
    my @result;
    my $ok = eval {
        local $SIG{__WARN__} = sub { push @warnings, $_[0] };
        @result = $code->();
        1;
    };
    my $err = $@;
    STDOUT->flush;
    open STDOUT, '>&', $saved or die "can't restore STDOUT: $!";
    die $err unless $ok;
    return (read_file($file), \@warnings, @result);
}

1;
