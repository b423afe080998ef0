package QOR::Packer::Deps;
# Finds the files a script needs: compiles it (or, with run arguments, runs
# it) with the system perl under QOR::Packer::Trace and turns the report into
# a map from library-relative name to the file on disk.
use strict;
use warnings;
use File::Spec;
use File::Temp ();

use POSIX ();

# Runs the traced perl. %opt: script, perl, tracelib, inc (dirs), modules,
# run (true: run the script with args), args.
# Returns (\%files, \@warnings); dies with one message on failure.
sub find_deps {
    my (%opt) = @_;
    my $dir = File::Temp::tempdir('qp-trace-XXXXXX', TMPDIR => 1, CLEANUP => 1);
    my $report = File::Spec->catfile($dir, 'report');
    my $errfile = File::Spec->catfile($dir, 'stderr');
    my @cmd = ($opt{perl} || $^X, map({ "-I$_" } @{ $opt{inc} || [] }, $opt{tracelib}),
               '-MQOR::Packer::Trace=' . join(',', @{ $opt{modules} || [] }));
    push @cmd, '-c' unless $opt{run};
    push @cmd, '--', $opt{script};
    push @cmd, @{ $opt{args} || [] } if $opt{run};
    my $status = do {
        local $ENV{QP_TRACE_REPORT} = $report;
        _run_traced(\@cmd, $opt{run} ? undef : $errfile);
    };
    my $report_text = _slurp($report);
    if (defined $report_text && $report_text =~ /^missing\t([^\t\n]*)\t([^\n]*)/m) {
        die "qp: can't load module $1 given with -M: $2\n";
    }
    my $compiled = $opt{run} ? defined $report_text && $report_text =~ /\Acompiled\t1\n/ : $status == 0;
    if (!$compiled) {
        print STDERR _slurp($errfile) // '' unless $opt{run};
        die "qp: $opt{script} does not compile\n";
    }
    my @warnings;
    if ($opt{run} && $report_text !~ /^ended\t1$/m) {
        push @warnings, "$opt{script} ended without running its END blocks (exec, _exit or a signal)"
            . ' while run with -x; packing what compiling it loaded';
    }
    elsif ($status != 0) {
        push @warnings, "$opt{script} ended with " . ($status & 127 ? 'signal ' . ($status & 127) : 'status ' . ($status >> 8))
            . ' while run with -x; packing what it loaded';
    }
    my ($files, $skipped) = parse_report($report_text);
    push @warnings, @$skipped;
    return ($files, \@warnings);
}

# Runs @$cmd with standard input, output and (unless $errfile) error passed
# through; returns the wait status.
sub _run_traced {
    my ($cmd, $errfile) = @_;
    my $pid = fork;
    die "qp: can't fork: $!\n" unless defined $pid;
    if (!$pid) {
        # The child never returns into qp: every failure ends it here.
        if (defined $errfile && !open STDERR, '>', $errfile) {
            print STDERR "qp: can't write $errfile: $!\n";
            POSIX::_exit(127);
        }
        # Modules come from the script and qp's options, not from PERL5OPT.
        delete @ENV{qw(PERL5OPT PERL5DB)};
        { no warnings 'exec'; exec { $cmd->[0] } @$cmd }
        print STDERR "qp: can't run $cmd->[0]: $!\n";
        POSIX::_exit(127);
    }
    waitpid $pid, 0;
    return $?;
}

sub _slurp {
    my ($file) = @_;
    open my $fh, '<:raw', $file or return undef;
    local $/;
    my $text = <$fh>;
    close $fh;
    return $text;
}

# Turns a trace report into (\%files, \@skipped): name under lib/ => file on
# disk, and a warning for each loaded file that can't be packed.
sub parse_report {
    my ($text) = @_;
    my (@dirs, %inc, @req, @dl);
    for my $line (split /\n/, $text // '') {
        my ($kind, @f) = split /\t/, $line, 3;
        if    ($kind eq 'dir') { push @dirs, $f[0] }
        elsif ($kind eq 'inc') { $inc{ $f[0] } = $f[1] }
        elsif ($kind eq 'req') { push @req, $f[0] }
        elsif ($kind eq 'dl')  { push @dl, $f[0] }
    }
    @dirs = map { _abs($_) } @dirs;
    my (%files, @skipped);
    for my $key (sort keys %inc) {
        next unless -f $inc{$key};
        my $file = _abs($inc{$key});
        # A file required by its path (AutoLoader does so) is packed under
        # its name in the library directory that holds it.
        my $name = $key =~ m{\A(?:/|\.\.?/)} ? lib_name($file, \@dirs) : $key;
        if (!defined $name) {
            push @skipped, "$key was loaded by its path, outside the library directories: not packed";
            next;
        }
        $files{$name} //= $file;
    }
    # Files seen by the hook but not in %INC: run with do, or removed again.
    for my $name (@req) {
        next if exists $files{$name} || $name =~ m{\A(?:/|\.\.?/)};
        my ($found) = grep { -f } map { "$_/$name" } @dirs;
        $files{$name} = $found if defined $found;
    }
    for my $object (@dl) {
        my $file = _abs($object);
        my $name = lib_name($file, \@dirs);
        if (!defined $name) {
            push @skipped, "$object lies outside the library directories: not packed";
            next;
        }
        $files{$name} = $file;
    }
    my %more = companions(\%files, \@dirs);
    @files{ keys %more } = values %more;
    return (\%files, \@skipped);
}

# The name of $file below the longest of @$dirs that holds it, or undef.
sub lib_name {
    my ($file, $dirs) = @_;
    my $best;
    for my $dir (@$dirs) {
        my $prefix = $dir =~ m{/\z} ? $dir : "$dir/";
        next unless index($file, $prefix) == 0 && length $file > length $prefix;
        $best = $prefix if !defined $best || length $prefix > length $best;
    }
    return defined $best ? substr($file, length $best) : undef;
}

# Files that come with a module from its extension directory auto/<Module>/:
# AutoLoader's .ix and .al files, the extension and its companion shared
# objects. Subdirectories belong to other modules and are left out.
sub companions {
    my ($files, $dirs) = @_;
    my %more;
    for my $name (sort keys %$files) {
        next unless $name =~ /\A(.+)\.pm\z/;
        my $auto = "auto/$1";
        my $file = $files->{$name};
        my @roots = @$dirs;
        unshift @roots, substr($file, 0, -length "/$name") if $file =~ m{/\Q$name\E\z};
        for my $dir (grep { -d } map { "$_/$auto" } @roots) {
            opendir my $dh, $dir or next;
            for my $entry (sort readdir $dh) {
                next if $entry =~ /\A\./ || exists $more{"$auto/$entry"};
                my $path = "$dir/$entry";
                next unless -f $path;
                $more{"$auto/$entry"} = _abs($path);
            }
            closedir $dh;
        }
    }
    return %more;
}

# The absolute form of $path, without resolving symbolic links.
sub _abs {
    my ($path) = @_;
    return File::Spec->canonpath(File::Spec->rel2abs($path));
}

1;
